/*
 * Builds new strings and lists from byte strings, mostly by scanning left to right with an offset
 * that moves past each match. The multi-separator split relies on find_separator for both the
 * offset and the length of each match, whereas the single-character split searches directly and
 * keeps empty pieces.
 */
#include "support/std/util/StringUtil.h"

#include <cctype>

namespace zubsdk_lib {

std::string to_upper_case(const std::string& text) {
  std::string upper(text);
  for (char& c : upper) {
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF,
    // which bytes above 127 give where char is signed.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

Vector<std::string> split(const std::string& text, char separator) {
  Vector<std::string> pieces;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find(separator, begin);
    if (end == std::string::npos) {
      pieces.push_back(text.substr(begin));
      return pieces;
    }
    pieces.push_back(text.substr(begin, end - begin));
    // After a final separator begin equals text.size(); find then fails and substr still accepts
    // that offset, which yields the last empty piece.
    begin = end + 1;
  }
}

std::size_t find_separator(const std::string& text, std::size_t start, const std::vector<std::string>& separators,
                           std::size_t* length) {
  std::size_t best = std::string::npos;
  std::size_t best_length = 0;
  for (const std::string& separator : separators) {
    if (separator.empty()) {
      continue;
    }
    const std::size_t at = text.find(separator, start);
    if (at == std::string::npos) {
      continue;
    }
    // npos is the largest size_t, so the first match found beats it. With "," and ", " on "a, b"
    // both match at 1 and the length 2 wins.
    if (at < best || (at == best && separator.size() > best_length)) {
      best = at;
      best_length = separator.size();
    }
  }
  if (length != nullptr) {
    *length = best_length;
  }
  return best;
}

Vector<std::string> split(const std::string& text, const std::vector<std::string>& separators) {
  Vector<std::string> pieces;
  std::size_t length = 0;
  std::size_t at = find_separator(text, 0, separators, &length);
  // Returning here keeps an empty text as one element; the final check below would drop it.
  if (at == std::string::npos) {
    pieces.push_back(text);
    return pieces;
  }
  std::size_t begin = 0;
  while (at != std::string::npos) {
    if (at > begin) {
      pieces.push_back(text.substr(begin, at - begin));
    }
    // length is at least 1 after a match, since empty separators are skipped, so the loop
    // advances.
    begin = at + length;
    at = find_separator(text, begin, separators, &length);
  }
  if (begin < text.size()) {
    pieces.push_back(text.substr(begin));
  }
  return pieces;
}

std::string replace_all(std::string text, const std::string& search, const std::string& replacement) {
  if (search.empty()) {
    return text;  // nothing to find, and the scan could not advance
  }
  std::size_t at = text.find(search);
  while (at != std::string::npos) {
    text.replace(at, search.size(), replacement);
    // Skipping the inserted text lets the loop end even when replacement contains search, as in
    // "a" to "aa".
    at = text.find(search, at + replacement.size());
  }
  return text;
}

std::string trim(const std::string& text, const std::string& characters) {
  if (characters.empty()) {
    return text;
  }
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string::npos) {
    return std::string();
  }
  const std::size_t last = text.find_last_not_of(characters);
  // first exists, so last does too. Trimming spaces from "  ab " gives first 2, last 3 and a
  // length of 2.
  return text.substr(first, last - first + 1);
}

std::string join(const std::vector<std::string>& texts, const std::string& separator) {
  std::string joined;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      joined += separator;
    }
    joined += texts[i];
  }
  return joined;
}

std::vector<std::string> map_vector(const std::vector<std::string>& texts,
                                    const std::function<std::string(const std::string&)>& function) {
  std::vector<std::string> mapped;
  mapped.reserve(texts.size());
  for (const std::string& text : texts) {
    mapped.push_back(function(text));
  }
  return mapped;
}

}  // namespace zubsdk_lib
