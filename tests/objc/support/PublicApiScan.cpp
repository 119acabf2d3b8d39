// Reads the binding's public headers and writes an Objective-C++ file that
// calls every declared method on every public class: the tables of
// PublicApi.h, which the public-API tests run. New classes, methods and
// adoptions join the tests with their headers, and a declaration the
// generated call does not match fails the build.
//
//   zub_objc_public_api_scan <output.mm> <header>...
//
// The headers are read as the binding writes them: one declaration per
// statement, `@interface Name : Super <Protocols>` (or `(Category)`),
// `@protocol Name <Protocols>`, `@property(...)`, methods with `(Type)`
// arguments, attributes after the selector. Anything it cannot read ends the
// scan with a message naming the header and the text (exit status 1).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ScanError {
  std::string text;
};

struct Argument {
  std::string keyword;  // "name" of "name:(Type)arg"
  std::string type;     // empty for a unary selector
};

struct Method {
  bool class_method = false;
  std::string return_type;
  std::vector<Argument> parts;
  bool unavailable = false;

  std::string selector() const {
    if (parts.size() == 1 && parts[0].type.empty()) return parts[0].keyword;
    std::string text;
    for (const Argument& part : parts) text += part.keyword + ":";
    return text;
  }
};

struct Property {
  std::string name;
  std::string type;
  std::string getter;
  std::string setter;
  bool readonly = false;
  bool class_property = false;
  bool unavailable = false;
};

struct Interface {
  std::string name;
  std::string super_name;  // empty for a category or protocol
  std::vector<std::string> protocols;
  std::vector<Method> methods;
  std::vector<Property> properties;
  std::string header;
};

std::string trim(const std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Comments out, preprocessor lines out, C++-only sections out (the #else
// branch of an #ifdef __cplusplus stays).
std::string preprocess(const std::string& source) {
  std::string without_comments;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) {
      while (i < source.size() && source[i] != '\n') ++i;
      without_comments += '\n';
    } else if (source.compare(i, 2, "/*") == 0) {
      const size_t end = source.find("*/", i + 2);
      i = end == std::string::npos ? source.size() : end + 1;
      without_comments += ' ';
    } else if (source[i] == '"') {
      const size_t start = i;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\') ++i;
      }
      without_comments += source.substr(start, i - start + 1);
    } else {
      without_comments += source[i];
    }
  }
  std::istringstream lines(without_comments);
  std::string line;
  std::string kept;
  // One entry per open #if: whether its current branch is dropped.
  std::vector<bool> dropping;
  const auto dropped = [&dropping] {
    return std::find(dropping.begin(), dropping.end(), true) != dropping.end();
  };
  while (std::getline(lines, line)) {
    const std::string directive = trim(line);
    if (!directive.empty() && directive[0] == '#') {
      std::string word = trim(directive.substr(1));
      if (word.rfind("if", 0) == 0) {
        const bool cplusplus = word.find("__cplusplus") != std::string::npos && word.find('!') == std::string::npos &&
                               word.rfind("ifndef", 0) != 0;
        dropping.push_back(cplusplus);
      } else if (word.rfind("else", 0) == 0 && !dropping.empty()) {
        dropping.back() = false;
      } else if (word.rfind("endif", 0) == 0 && !dropping.empty()) {
        dropping.pop_back();
      }
      kept += '\n';
      continue;
    }
    kept += dropped() ? std::string() : line;
    kept += '\n';
  }
  return kept;
}

// The index just past the bracket that closes the one at open.
size_t closing(const std::string& text, size_t open) {
  const char opener = text[open];
  const char closer = opener == '(' ? ')' : opener == '{' ? '}' : opener == '<' ? '>' : ']';
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == opener) ++depth;
    if (text[i] == closer && --depth == 0) return i + 1;
  }
  throw ScanError{"unbalanced '" + std::string(1, opener) + "' in: " + text.substr(open, 80)};
}

std::vector<std::string> split_names(const std::string& list) {
  std::vector<std::string> names;
  std::string name;
  for (char c : list + ",") {
    if (c == ',') {
      if (!trim(name).empty()) names.push_back(trim(name));
      name.clear();
    } else {
      name += c;
    }
  }
  return names;
}

size_t skip_space(const std::string& text, size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

std::string read_identifier(const std::string& text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && is_identifier_char(text[at])) ++at;
  return text.substr(start, at - start);
}

bool marked_unavailable(const std::string& text) {
  return text.find("UNAVAILABLE") != std::string::npos || text.find("unavailable") != std::string::npos;
}

Method parse_method(const std::string& declaration) {
  Method method;
  method.class_method = declaration[0] == '+';
  size_t at = skip_space(declaration, 1);
  if (at >= declaration.size() || declaration[at] != '(') throw ScanError{"method without return type: " + declaration};
  size_t end = closing(declaration, at);
  method.return_type = trim(declaration.substr(at + 1, end - at - 2));
  at = end;
  for (;;) {
    at = skip_space(declaration, at);
    const size_t before = at;
    const std::string keyword = read_identifier(declaration, at);
    const size_t colon = skip_space(declaration, at);
    if (colon < declaration.size() && declaration[colon] == ':') {
      at = skip_space(declaration, colon + 1);
      if (at >= declaration.size() || declaration[at] != '(') throw ScanError{"argument without type: " + declaration};
      end = closing(declaration, at);
      const std::string type = trim(declaration.substr(at + 1, end - at - 2));
      at = skip_space(declaration, end);
      read_identifier(declaration, at);  // the argument's name
      method.parts.push_back({keyword, type});
      continue;
    }
    if (method.parts.empty()) {
      if (keyword.empty()) throw ScanError{"method without selector: " + declaration};
      method.parts.push_back({keyword, ""});
      at = skip_space(declaration, at);
    } else {
      at = before;
    }
    break;
  }
  const std::string rest = trim(declaration.substr(at));
  if (rest.rfind(",", 0) == 0) throw ScanError{"variadic method (not supported by the scan): " + declaration};
  method.unavailable = marked_unavailable(rest);
  return method;
}

Property parse_property(const std::string& declaration) {
  Property property;
  size_t at = skip_space(declaration, std::string("@property").size());
  if (at < declaration.size() && declaration[at] == '(') {
    const size_t end = closing(declaration, at);
    for (const std::string& attribute : split_names(declaration.substr(at + 1, end - at - 2))) {
      if (attribute == "readonly") property.readonly = true;
      if (attribute == "class") property.class_property = true;
      if (attribute.rfind("getter", 0) == 0) property.getter = trim(attribute.substr(attribute.find('=') + 1));
      if (attribute.rfind("setter", 0) == 0) property.setter = trim(attribute.substr(attribute.find('=') + 1));
    }
    at = end;
  }
  std::string rest = trim(declaration.substr(at));
  // Attributes after the name (availability and the like) are dropped.
  const size_t attribute = rest.find("__attribute__");
  if (attribute != std::string::npos) rest = trim(rest.substr(0, attribute));
  const size_t caret = rest.find("(^");
  if (caret != std::string::npos) {  // a block: void (^name)(Args)
    size_t name_at = skip_space(rest, caret + 2);
    while (name_at < rest.size() && !is_identifier_char(rest[name_at])) ++name_at;
    size_t name_end = name_at;
    property.name = read_identifier(rest, name_end);
    property.type = rest.substr(0, name_at) + rest.substr(name_end);
  } else {
    size_t name_end = rest.size();
    while (name_end > 0 && !is_identifier_char(rest[name_end - 1])) --name_end;
    size_t name_start = name_end;
    while (name_start > 0 && is_identifier_char(rest[name_start - 1])) --name_start;
    property.name = rest.substr(name_start, name_end - name_start);
    property.type = trim(rest.substr(0, name_start));
  }
  if (property.name.empty() || property.type.empty()) throw ScanError{"property not understood: " + declaration};
  property.unavailable = marked_unavailable(declaration);
  if (property.getter.empty()) property.getter = property.name;
  if (property.setter.empty()) {
    property.setter = "set" + std::string(1, static_cast<char>(std::toupper(property.name[0]))) +
                      property.name.substr(1) + ":";
  }
  return property;
}

// The statements between an @interface or @protocol line and its @end.
void parse_body(const std::string& body, Interface& interface, bool is_protocol) {
  bool optional = false;
  std::string statement;
  int depth = 0;
  const auto finish = [&](std::string text) {
    text = trim(text);
    for (;;) {  // markers in front of a declaration
      bool changed = false;
      for (const char* marker : {"@optional", "@required", "@public", "@protected", "@private", "@package"}) {
        if (text.rfind(marker, 0) == 0) {
          if (std::string(marker) == "@optional") optional = true;
          if (std::string(marker) == "@required") optional = false;
          text = trim(text.substr(std::string(marker).size()));
          changed = true;
        }
      }
      if (!changed) break;
    }
    if (text.empty()) return;
    if (is_protocol && optional) return;  // an application may leave it out
    if (text[0] == '-' || text[0] == '+') {
      interface.methods.push_back(parse_method(text));
    } else if (text.rfind("@property", 0) == 0) {
      interface.properties.push_back(parse_property(text));
    } else {
      throw ScanError{"statement not understood in " + interface.name + ": " + text};
    }
  };
  for (char c : body) {
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (c == ';' && depth == 0) {
      finish(statement);
      statement.clear();
    } else {
      statement += c;
    }
  }
  // Markers left after the last declaration.
  if (!trim(statement).empty()) finish(statement);
}

void scan_header(const std::string& path, std::vector<Interface>& interfaces) {
  std::ifstream file(path);
  if (!file) throw ScanError{"cannot read " + path};
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string text = preprocess(buffer.str());
  size_t at = 0;
  for (;;) {
    const size_t interface_at = text.find("@interface", at);
    const size_t protocol_at = text.find("@protocol", at);
    const size_t start = std::min(interface_at, protocol_at);
    if (start == std::string::npos) break;
    const bool is_protocol = start == protocol_at;
    size_t cursor = skip_space(text, start + (is_protocol ? 9 : 10));
    Interface interface;
    interface.header = path;
    interface.name = read_identifier(text, cursor);
    cursor = skip_space(text, cursor);
    if (is_protocol && cursor < text.size() && (text[cursor] == ';' || text[cursor] == ',')) {
      at = text.find(';', cursor) + 1;  // a forward declaration
      continue;
    }
    if (is_protocol && cursor < text.size() && text[cursor] == '(') {
      at = cursor;  // @protocol(Name) inside an expression
      continue;
    }
    if (!is_protocol && cursor < text.size() && text[cursor] == ':') {
      cursor = skip_space(text, cursor + 1);
      interface.super_name = read_identifier(text, cursor);
      cursor = skip_space(text, cursor);
    }
    bool category = false;
    if (!is_protocol && cursor < text.size() && text[cursor] == '(') {
      cursor = closing(text, cursor);
      category = true;
      cursor = skip_space(text, cursor);
    }
    if (cursor < text.size() && text[cursor] == '<') {
      const size_t end = closing(text, cursor);
      interface.protocols = split_names(text.substr(cursor + 1, end - cursor - 2));
      cursor = skip_space(text, end);
    }
    if (!is_protocol && !category && cursor < text.size() && text[cursor] == '{') {
      cursor = closing(text, cursor);  // the instance variables
    }
    const size_t end = text.find("@end", cursor);
    if (end == std::string::npos) throw ScanError{path + ": no @end for " + interface.name};
    parse_body(text.substr(cursor, end - cursor), interface, is_protocol);
    if (is_protocol) interface.super_name = "@protocol";
    if (category) interface.super_name = "@category";
    interfaces.push_back(interface);
    at = end + 4;
  }
}

// ---- what is written ----

struct Model {
  std::map<std::string, Interface> classes;    // by name, categories merged in
  std::map<std::string, Interface> protocols;  // by name
};

Model build_model(const std::vector<Interface>& interfaces) {
  Model model;
  for (const Interface& interface : interfaces) {
    if (interface.super_name == "@protocol") {
      model.protocols[interface.name] = interface;
    } else if (interface.super_name != "@category") {
      if (model.classes.count(interface.name) != 0) throw ScanError{"class declared twice: " + interface.name};
      model.classes[interface.name] = interface;
    }
  }
  for (const Interface& interface : interfaces) {
    if (interface.super_name != "@category") continue;
    auto found = model.classes.find(interface.name);
    if (found == model.classes.end()) continue;  // a category of a Foundation class
    Interface& target = found->second;
    target.methods.insert(target.methods.end(), interface.methods.begin(), interface.methods.end());
    target.properties.insert(target.properties.end(), interface.properties.begin(), interface.properties.end());
    target.protocols.insert(target.protocols.end(), interface.protocols.begin(), interface.protocols.end());
  }
  return model;
}

// The class and the public classes above it, nearest first.
std::vector<const Interface*> lineage(const Model& model, const Interface& interface) {
  std::vector<const Interface*> chain;
  for (const Interface* current = &interface; current != nullptr;) {
    chain.push_back(current);
    auto found = model.classes.find(current->super_name);
    current = found == model.classes.end() ? nullptr : &found->second;
  }
  return chain;
}

void add_protocol_closure(const Model& model, const std::string& name, std::set<std::string>& into) {
  if (!into.insert(name).second) return;
  auto found = model.protocols.find(name);
  if (found == model.protocols.end()) return;
  for (const std::string& parent : found->second.protocols) add_protocol_closure(model, parent, into);
}

std::set<std::string> protocols_of(const Model& model, const Interface& interface) {
  std::set<std::string> names;
  for (const Interface* level : lineage(model, interface)) {
    for (const std::string& name : level->protocols) add_protocol_closure(model, name, names);
  }
  return names;
}

bool is_initializer(const Method& method) {
  const std::string first = method.parts[0].keyword;
  return !method.class_method && first.rfind("init", 0) == 0 &&
         (first.size() == 4 || std::isupper(static_cast<unsigned char>(first[4])));
}

// Whether the caller owns what the method answers (the alloc, new, copy and
// mutableCopy families of the naming convention).
bool answers_owned(const Method& method) {
  const std::string first = method.parts[0].keyword;
  for (const char* family : {"new", "copy", "mutableCopy", "alloc"}) {
    const std::string prefix(family);
    if (first.rfind(prefix, 0) == 0 &&
        (first.size() == prefix.size() || std::isupper(static_cast<unsigned char>(first[prefix.size()])))) {
      return true;
    }
  }
  return false;
}

bool is_object_type(const std::string& type) {
  return type.find('*') != std::string::npos || type == "id" || type.rfind("id<", 0) == 0 ||
         type.rfind("id <", 0) == 0 || type == "instancetype";
}

// A zero of the argument's type: nil for objects, blocks and pointers. The
// method-only nullability words go: a cast takes the qualifiers only.
std::string zero_of(std::string type) {
  for (const char* word : {"nullable ", "nonnull ", "null_unspecified ", "null_resettable "}) {
    if (type.rfind(word, 0) == 0) type = trim(type.substr(std::string(word).size()));
  }
  return "(" + type + ")0";
}

std::string message(const std::string& receiver, const Method& method) {
  std::string text = "[" + receiver;
  if (method.parts.size() == 1 && method.parts[0].type.empty()) {
    text += " " + method.parts[0].keyword;
  } else {
    for (const Argument& part : method.parts) text += " " + part.keyword + ":" + zero_of(part.type);
  }
  return text + "]";
}

std::string statement_of(const std::string& receiver, const Method& method) {
  const std::string call = message(receiver, method);
  if (answers_owned(method) && is_object_type(method.return_type)) return "  [(id)" + call + " release];\n";
  return "  (void)" + call + ";\n";
}

// The instance methods and properties of the class, its public superclasses
// and its adopted protocols, each selector once, unavailable ones left out.
void instance_calls(const Model& model, const Interface& interface, std::ostream& out) {
  std::set<std::string> seen;
  std::set<std::string> unavailable;
  std::vector<const Interface*> sources = lineage(model, interface);
  for (const std::string& name : protocols_of(model, interface)) {
    auto found = model.protocols.find(name);
    if (found != model.protocols.end()) sources.push_back(&found->second);
  }
  for (const Interface* source : sources) {
    for (const Method& method : source->methods) {
      if (method.class_method || is_initializer(method)) continue;
      if (method.unavailable) unavailable.insert(method.selector());
      if (unavailable.count(method.selector()) != 0 || !seen.insert(method.selector()).second) continue;
      out << statement_of("object", method);
    }
    for (const Property& property : source->properties) {
      if (property.class_property || property.unavailable) continue;
      if (seen.insert(property.getter).second) out << "  (void)[object " << property.getter << "];\n";
      if (!property.readonly && seen.insert(property.setter).second) {
        out << "  [object " << property.setter << zero_of(property.type) << "];\n";
      }
    }
  }
}

void class_calls(const Model& model, const Interface& interface, std::ostream& out) {
  std::set<std::string> seen;
  for (const Interface* source : lineage(model, interface)) {
    for (const Method& method : source->methods) {
      if (!method.class_method || method.unavailable || !seen.insert(method.selector()).second) continue;
      out << statement_of(interface.name, method);
    }
    for (const Property& property : source->properties) {
      if (!property.class_property || property.unavailable) continue;
      if (seen.insert(property.getter).second) out << "  (void)[" << interface.name << " " << property.getter << "];\n";
      if (!property.readonly && seen.insert(property.setter).second) {
        out << "  [" << interface.name << " " << property.setter << zero_of(property.type) << "];\n";
      }
    }
  }
}

std::string function_name(const std::string& kind, const std::string& name) { return "zub_api_" + kind + "_" + name; }

// The initializers the class itself declares (inherited ones are not its
// own: a subclass that wants them declares them again).
void initializer_calls(const Interface& interface, std::ostream& out) {
  for (const Method& method : interface.methods) {
    if (!is_initializer(method) || method.unavailable || method.selector() == "init") continue;
    out << "  if (id made = " << message("[" + interface.name + " alloc]", method) << ") {\n"
        << "    each(made, " << function_name("instance", interface.name) << ");\n"
        << "    [made release];\n"
        << "  }\n";
  }
}

void write_output(const std::string& path, const Model& model, const std::vector<std::string>& headers) {
  std::ostringstream out;
  out << "// Generated by zub_objc_public_api_scan (tests/objc/support/PublicApiScan.cpp)\n"
      << "// from the binding's public headers. Do not edit.\n"
      << "#import <Foundation/Foundation.h>\n\n"
      << "#include <cstddef>\n\n";
  for (const std::string& header : headers) out << "#import \"" << header << "\"\n";
  out << "\n#include \"objc/support/PublicApi.h\"\n\n"
      << "// Every argument is a zero of its type: nil where the header says it must\n"
      << "// not be, on purpose.\n"
      << "#pragma clang diagnostic ignored \"-Wnonnull\"\n"
      << "#pragma clang diagnostic ignored \"-Wunused-value\"\n"
      << "#pragma clang diagnostic ignored \"-Wdeprecated-declarations\"\n\n"
      << "namespace {\n\n";
  for (const auto& [name, interface] : model.classes) {
    out << "void " << function_name("instance", name) << "(id bare) {\n"
        << "  " << name << "* object = (" << name << "*)bare;\n"
        << "  (void)object;\n";
    instance_calls(model, interface, out);
    out << "}\n\n"
        << "void " << function_name("class", name) << "() {\n";
    class_calls(model, interface, out);
    out << "}\n\n"
        << "void " << function_name("initializers", name) << "(void (*each)(id, void (*)(id))) {\n"
        << "  (void)each;\n";
    initializer_calls(interface, out);
    out << "}\n\n";
  }
  out << "}  // namespace\n\n"
      << "namespace zub_test {\n\n"
      << "const PublicApiClass kPublicApiClasses[] = {\n";
  for (const auto& [name, interface] : model.classes) {
    out << "    {\"" << name << "\", [] { return (Class)[" << name << " class]; }, " << function_name("instance", name)
        << ", " << function_name("class", name) << ", " << function_name("initializers", name) << "},\n";
  }
  out << "};\n"
      << "const size_t kPublicApiClassCount = sizeof(kPublicApiClasses) / sizeof(kPublicApiClasses[0]);\n\n"
      << "const PublicApiAdoption kPublicApiAdoptions[] = {\n";
  size_t adoptions = 0;
  for (const auto& [name, interface] : model.classes) {
    for (const std::string& protocol : protocols_of(model, interface)) {
      out << "    {\"" << name << "\", \"" << protocol << "\", [] { return (Class)[" << name
          << " class]; }, [] { return @protocol(" << protocol << "); }},\n";
      ++adoptions;
    }
  }
  if (adoptions == 0) out << "    {nullptr, nullptr, nullptr, nullptr},\n";
  out << "};\n"
      << "const size_t kPublicApiAdoptionCount = " << adoptions << ";\n\n"
      << "}  // namespace zub_test\n";
  // Written only when it changes, so that a rebuild compiles nothing new.
  std::ifstream existing(path);
  std::stringstream old;
  old << existing.rdbuf();
  if (existing && old.str() == out.str()) return;
  std::ofstream file(path);
  file << out.str();
  if (!file) throw ScanError{"cannot write " + path};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: " << argv[0] << " <output.mm> <header>...\n";
    return 2;
  }
  std::vector<std::string> headers(argv + 2, argv + argc);
  std::sort(headers.begin(), headers.end());
  try {
    std::vector<Interface> interfaces;
    for (const std::string& header : headers) scan_header(header, interfaces);
    const Model model = build_model(interfaces);
    if (model.classes.empty()) throw ScanError{"no public class found"};
    write_output(argv[1], model, headers);
  } catch (const ScanError& error) {
    std::cerr << "zub_objc_public_api_scan: " << error.text << "\n";
    return 1;
  }
  return 0;
}
