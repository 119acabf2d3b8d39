// libFuzzer entry for the CLIP parsers: byte 1 chooses the parser type
// (modulo 42, less one: -1 to 40), byte 2 the parse option (modulo 5: 0 to 3
// and one outside the list), the rest is the JSON text. Every object read is
// written back with every serialize option through the serializer of its
// kind. Any crash, sanitizer report or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "src/zubparser/ZubParserProvider.h"
#include "src/zubserializer/ZubSerializerProvider.h"
#include "src/zubserializer/ZubSerializerProviderUtil.h"
#include "support/json/JSONWorker.h"
#include "support/logging/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) {
    return 0;
  }
  static const bool quiet = [] {
    zubsdk_lib::log::Log::instance().set_console_log(zubsdk_lib::log::LOG_LEVEL_OFF, 0);
    return true;
  }();
  (void)quiet;
  const auto type = static_cast<zubsdk::ZubParserType>(static_cast<int>(data[0] % 42) - 1);
  const int options[] = {0, 1, 2, 3, 7};
  const auto option = static_cast<zubsdk::ParseOption>(options[data[1] % 5]);
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  std::unique_ptr<zubsdk_lib::JSONNode> node = zubsdk_lib::JSONWorker::parse(text);
  if (node == nullptr) {
    return 0;
  }
  std::unique_ptr<zubsdk::IZubParser> parser =
      zubsdk::ZubParserProvider::get_parser(type, zubsdk::BRIDGE_CONNECTION_TYPE_LOCAL, nullptr);
  if (parser == nullptr) {
    return 0;
  }
  zubsdk::ParseResult result = parser->parse(*node, option);
  for (const zubsdk::IDomainObject* object : result.get_domain_objects()) {
    std::unique_ptr<zubsdk::IZubSerializer> serializer = zubsdk::ZubSerializerProvider::get_serializer(
        zubsdk::ZubSerializerProviderUtil::get_serializer_type(object), nullptr);
    for (int serialize_option = 0; serializer != nullptr && serialize_option < 4; ++serialize_option) {
      std::unique_ptr<zubsdk_lib::JSONNode> written =
          serializer->serialize(object, static_cast<zubsdk::SerializeOption>(serialize_option));
      if (written != nullptr) {
        (void)written->write();
      }
    }
  }
  return 0;
}
