#include "test_support/netlab/NetLab.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "test_support/Subprocess.h"
#include "test_support/WaitUntil.h"

extern char** environ;

namespace zub_test {

namespace {

// The link's text names the namespace, so two processes share one exactly when their texts are
// equal. An unreadable link, such as that of a process already gone, gives an empty string.
std::string netlab_namespace_of(const std::string& pid_text) {
  char target[256] = {};
  const ssize_t length = readlink(("/proc/" + pid_text + "/ns/net").c_str(), target, sizeof(target) - 1);
  return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

// Runs "ip -batch" of lines, inside the namespace of holder when it is not 0.
bool netlab_ip_batch(const std::vector<std::string>& lines, pid_t holder = 0) {
  char path[] = "/tmp/zub-netlab-XXXXXX";
  const int descriptor = mkstemp(path);
  if (descriptor < 0) return false;
  {
    // The inner scope closes the stream, so the lines are on disk before ip opens the file.
    std::ofstream batch(path);
    for (const std::string& line : lines) batch << line << '\n';
  }
  ::close(descriptor);
  std::vector<std::string> arguments;
  // Only the network namespace is entered; the file system stays the same, so ip still finds the
  // batch file under its path.
  if (holder != 0) arguments = {"nsenter", "-t", std::to_string(holder), "-n"};
  arguments.insert(arguments.end(), {"ip", "-batch", path});
  const int status = run_program(arguments);
  ::unlink(path);
  return status == 0;
}

bool netlab_write_sysctl(const char* path, const char* value) {
  std::ofstream file(path);
  file << value;
  // The kernel refuses a value when it is written, so the buffer has to be flushed before the
  // stream's state can tell.
  file.flush();
  return static_cast<bool>(file);
}

const std::set<std::string>& netlab_own_interfaces() {
  static const std::set<std::string> NAMES = {"lo", "br0", "ven0", "ven0p"};
  return NAMES;
}

}  // namespace

NetLab::Host::Host(int number, pid_t holder, int holder_pipe)
    : _address(number > 0 ? "10.77.0." + std::to_string(number) : std::string()),
      _holder(holder),
      _holder_pipe(holder_pipe) {}

NetLab::Host::~Host() {
  ::close(_holder_pipe);  // the holder reads its end of file and ends
  kill(_holder, SIGKILL);
  // Reaping the holder leaves no zombie and keeps its process number from being reused before this
  // point.
  waitpid(_holder, nullptr, 0);
}

bool NetLab::Host::run_inside(const std::function<void()>& fn) const {
  const int descriptor = ::open(("/proc/" + std::to_string(_holder) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  bool entered = false;
  // setns moves only the calling thread, so a thread made for this call enters the namespace and
  // ends there, and the caller's own never changes. Sockets that fn opens stay in the host's
  // namespace after the thread has gone. The join makes it fine for fn to use the caller's locals.
  std::thread inside([&] {
    entered = setns(descriptor, CLONE_NEWNET) == 0;
    if (entered) fn();
  });
  inside.join();
  ::close(descriptor);
  return entered;
}

pid_t NetLab::Host::spawn(const std::vector<std::string>& argv) const {
  const int descriptor = ::open(("/proc/" + std::to_string(_holder) + "/ns/net").c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 || argv.empty()) return -1;
  // The argument array is built before the fork because allocating in the child could block on a
  // lock that another thread held at that moment.
  std::vector<std::string> copies = argv;
  std::vector<char*> pointers;
  for (std::string& argument : copies) pointers.push_back(&argument[0]);
  pointers.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    // Only system calls from here to exec: the parent has other threads.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent ended before prctl took effect, no signal will come; a changed parent number
    // shows that case.
    if (getppid() != parent) _exit(126);
    if (setns(descriptor, CLONE_NEWNET) != 0) _exit(127);
    // execve does not search PATH, so argv[0] must be a path. A failure in the child is seen only
    // as exit code 126 or 127 by whoever waits for the returned process.
    execve(pointers[0], pointers.data(), environ);
    _exit(127);
  }
  ::close(descriptor);
  return child;
}

bool NetLab::inside() { return is_rerun(INSIDE_MARKER); }

bool NetLab::available() {
  // Tries the real thing once per process: a user and network namespace in which ip may change a
  // link.
  static const bool AVAILABLE = run_program({"unshare", "-rn", "ip", "link", "set", "lo", "up"}, true) == 0;
  return AVAILABLE;
}

int NetLab::run_tests_inside(const std::string& filter) {
  const ProgramEnd end = rerun_self(filter, INSIDE_MARKER, {"unshare", "-rn"});
  return end.exit_code;
}

NetLab* NetLab::get() {
  // The first call decides for the whole process: a failed build is not tried again, and each
  // later call fails its test as well.
  static NetLab* const LAB = [] {
    NetLab* lab = new NetLab();  // lives for the process: its hosts end with it
    if (!inside() || !lab->build()) {
      delete lab;
      return static_cast<NetLab*>(nullptr);
    }
    return lab;
  }();
  if (LAB == nullptr) ADD_FAILURE() << "the network-namespace lab could not be built";
  return LAB;
}

bool NetLab::build() {
  const bool built = netlab_ip_batch({
      "link set lo up",
      "link add br0 type bridge",
      "link set br0 up",
      "link add ven0 type veth peer name ven0p",
      "link set ven0p master br0",
      "link set ven0p up",
      "addr add 10.77.0.1/24 dev ven0",
      "link set ven0 up",
      "route add 224.0.0.0/4 dev ven0",
  });
  if (!built) return false;
  // br0 carries no address, yet by default it answers ARP for ven0's: a host
  // that learnt br0's address for 10.77.0.1 sends its answers where they are
  // not taken in. Only the interface that holds an address answers for it.
  if (!netlab_write_sysctl("/proc/sys/net/ipv4/conf/all/arp_ignore", "1")) return false;
  // Nothing of this host may be reachable before the first datagram.
  const std::vector<std::string> foreign = foreign_interfaces();
  if (!foreign.empty() || has_default_route()) {
    std::string names;
    for (const std::string& name : foreign) names += name + " ";
    ADD_FAILURE() << "the lab is not isolated: foreign interfaces [" << names << "], default route "
                  << has_default_route();
    return false;
  }
  return true;
}

std::unique_ptr<NetLab::Host> NetLab::make_host(int number, bool linked) {
  int holder_pipe[2];
  // Close-on-exec keeps the write end out of the holder and of programs started later; a copy
  // there would keep cat from ever reading its end of file. The dup2 onto standard input clears
  // the flag for the read end only.
  if (pipe2(holder_pipe, O_CLOEXEC) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, holder_pipe[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // The holder keeps the namespace until its standard input ends: when the
  // test process ends, however it ends.
  std::vector<std::string> arguments = {"unshare", "-n", "cat"};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  pid_t holder = 0;
  const int started = posix_spawnp(&holder, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(holder_pipe[0]);
  if (started != 0) {
    ::close(holder_pipe[1]);
    return nullptr;
  }
  // From here the Host owns the holder and the pipe, so every early return below also ends the
  // process. An isolated host gets number 0 and thus an empty address.
  auto host = std::make_unique<Host>(linked ? number : 0, holder, holder_pipe[1]);
  // The holder exists before its unshare has run; a link moved that early
  // would stay here.
  const std::string own = netlab_namespace_of("self");
  const std::string pid_text = std::to_string(holder);
  // unshare replaces itself with cat under the same process number, so a namespace that differs
  // from ours means the holder is ready.
  if (!wait_until([&] {
        const std::string theirs = netlab_namespace_of(pid_text);
        return !theirs.empty() && theirs != own;
      })) {
    return nullptr;
  }
  if (!linked) {
    return netlab_ip_batch({"link set lo up"}, holder) ? std::move(host) : nullptr;
  }
  const std::string link = "vh" + std::to_string(number);
  if (!netlab_ip_batch({"link add " + link + " type veth peer name " + link + "p",
                        "link set " + link + "p master br0", "link set " + link + "p up",
                        "link set " + link + " netns " + pid_text})) {
    return nullptr;
  }
  if (!netlab_ip_batch({"link set lo up", "link set " + link + " name ven1",
                        "addr add " + host->address() + "/24 dev ven1", "link set ven1 up"},
                       holder)) {
    return nullptr;
  }
  return host;
}

NetLab::Host* NetLab::add_host(int n) {
  auto found = _hosts.find(n);
  if (found != _hosts.end()) return found->second.get();
  std::unique_ptr<Host> host = make_host(n, true);
  if (!host) {
    ADD_FAILURE() << "lab host 10.77.0." << n << " could not be made";
    return nullptr;
  }
  Host* made = host.get();
  _hosts[n] = std::move(host);
  return made;
}

NetLab::Host* NetLab::add_isolated_host() {
  std::unique_ptr<Host> host = make_host(0, false);
  if (!host) {
    ADD_FAILURE() << "an isolated lab namespace could not be made";
    return nullptr;
  }
  _isolated.push_back(std::move(host));
  return _isolated.back().get();
}

bool NetLab::set_multicast_route(bool present) {
  // build() has already added this route, so the first useful call removes it; ip fails when
  // adding a route that exists or deleting one that does not.
  return run_program({"ip", "route", present ? "add" : "del", "224.0.0.0/4", "dev", "ven0"}) == 0;
}

std::vector<std::string> NetLab::foreign_interfaces() {
  std::vector<std::string> foreign;
  ifaddrs* list = nullptr;
  // The failure is returned as if it were an interface name, so that build() does not take an
  // unreadable list for an isolated lab.
  if (getifaddrs(&list) != 0) return {"<getifaddrs failed>"};
  std::set<std::string> seen;
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    const std::string name = entry->ifa_name != nullptr ? entry->ifa_name : "";
    const bool lab_link = name.rfind("vh", 0) == 0;  // a host's veth peer on br0
    // getifaddrs gives an entry for each address of an interface, so seen keeps a name from being
    // listed twice.
    if (netlab_own_interfaces().count(name) == 0 && !lab_link && seen.insert(name).second) {
      foreign.push_back(name);
    }
  }
  freeifaddrs(list);
  return foreign;
}

bool NetLab::has_default_route() {
  std::ifstream routes("/proc/net/route");
  std::string line;
  std::getline(routes, line);  // the heading
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string interface;
    std::string destination;
    fields >> interface >> destination;
    if (destination == "00000000") return true;
  }
  return false;
}

}  // namespace zub_test
