#include "tests/support/packets.h"

#include "record_owner.h"
#include "recpak_host.h"

namespace test {

Bytes Pack(const Fields& fields) {
  RecordFields record;
  for (const auto& [name, value] : fields) {
    record.emplace_back(name.c_str(), value ? value->c_str() : nullptr);
  }
  return PackRecord(record);
}

Grid Unpack(const void* packet, std::int32_t length) {
  const gateway::RecordOwner reader(CreateRecordSetReader(packet, length));
  if (!reader) return {};
  Grid grid(1);
  for (int i = 0; i < reader->FieldCount(); ++i) grid[0].push_back(reader->FieldName(i));
  for (int record = 0; record < reader->RecordCount(); ++record, reader->NextRecord()) {
    Texts& values = grid.emplace_back();
    for (int i = 0; i < reader->FieldCount(); ++i)
      values.push_back(Shown(reader->StringValueAt(i)));
  }
  return grid;
}

}  // namespace test
