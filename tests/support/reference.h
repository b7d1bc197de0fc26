// Reads the listings of docs/requests.md and docs/answers.md, which the gateway is held against.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

// "`name` (marks)" in a listing.
struct Item {
  std::string name;
  std::string marks;

  bool Has(const std::string& mark) const { return marks.find(mark) != std::string::npos; }
  // The word or number that follows the mark, without its quotes.
  std::optional<std::string> After(const std::string& mark) const;
};

std::vector<Item> ItemsOf(const std::string& text);

// A "###" heading and its "- Key: text" lines.
struct Entry {
  std::string heading;
  std::map<std::string, std::string> lines;

  std::string Line(const std::string& key, const std::string& otherwise) const;
};

std::vector<Entry> ReadReference(const std::string& fileName);

}  // namespace test
