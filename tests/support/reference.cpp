#include "tests/support/reference.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace test {

std::optional<std::string> Item::After(const std::string& mark) const {
  const std::size_t at = marks.find(mark + " ");
  if (at == std::string::npos) return std::nullopt;
  const std::size_t begin = marks.find_first_not_of(" `\"", at + mark.size());
  return marks.substr(begin, marks.find_first_of(",`\"", begin) - begin);
}

std::vector<Item> ItemsOf(const std::string& text) {
  static const std::regex kItem(R"(`([^`]+)`(?: \(([^)]+)\))?)");
  std::vector<Item> items;
  for (std::sregex_iterator match(text.begin(), text.end(), kItem), end; match != end; ++match) {
    items.push_back({(*match)[1], (*match)[2]});
  }
  return items;
}

std::string Entry::Line(const std::string& key, const std::string& otherwise) const {
  const auto line = lines.find(key);
  return line != lines.end() ? line->second : otherwise;
}

std::vector<Entry> ReadReference(const std::string& fileName) {
  std::ifstream file(DOCS_DIR "/" + fileName);
  if (!file) throw std::runtime_error("cannot read " + fileName);

  std::vector<Entry> entries;
  bool inEntry = false;
  std::string key;
  for (std::string line; std::getline(file, line);) {
    const auto beginsWith = [&](const char* start) { return line.rfind(start, 0) == 0; };
    if (beginsWith("#")) {
      inEntry = beginsWith("### ");
      if (inEntry) entries.push_back({line.substr(4), {}});
    } else if (inEntry && beginsWith("- ")) {
      const std::size_t colon = line.find(": ");
      key = line.substr(2, colon - 2);
      entries.back().lines[key] = line.substr(colon + 2);
    } else if (inEntry && beginsWith("  ")) {
      entries.back().lines[key] += line.substr(1);
    }
  }
  return entries;
}

}  // namespace test
