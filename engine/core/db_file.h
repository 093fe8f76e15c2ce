// The .db file: the binary form of a CDBDatabase. The writer produces the
// version-11 layout; the reader takes every version from 0 to 11 (meshes,
// instances, materials and animations carry record versions of their own)
// and refuses newer files.
//
// Every reader checks what it reads: a short, cut or corrupted file, a
// count or length beyond the data, or an old mesh whose planes would be
// rebuilt from vertices it does not have, raises CException with
// kInvalidDBFile, and the database is left as it was before the call
// (except that a newer file sets its version first). A failed write raises
// CException with kWriteDBFile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "engine/core/db_records.h"

namespace Vezaziz {

inline constexpr std::uint32_t kDBVersion = 11;
inline constexpr char kInvalidDBFile[] = "Load, invalid .db file";
inline constexpr char kWriteDBFile[] = "Save, cannot write .db file";

// Reads one database into db without clearing it first: a key already
// present receives the record read under it.
void Load(std::istream& in, CDBDatabase& db);
// The same from bytes in memory.
void Load(const void* data, std::size_t size, CDBDatabase& db);
void Save(std::ostream& out, const CDBDatabase& db);

// Single records, each with its version first where it has one.
void Load(std::istream& in, CDBMesh& mesh);
void Load(std::istream& in, CDBInstance& instance);
void Load(std::istream& in, CDBMaterial& material);
void Load(std::istream& in, CDBAnimation& animation);
void Load(std::istream& in, CDBCamera& camera);
void Load(std::istream& in, CDBLight& light);
void Save(std::ostream& out, const CDBMesh& mesh);
void Save(std::ostream& out, const CDBInstance& instance);
void Save(std::ostream& out, const CDBMaterial& material);
void Save(std::ostream& out, const CDBAnimation& animation);
void Save(std::ostream& out, const CDBCamera& camera);
void Save(std::ostream& out, const CDBLight& light);

} // namespace Vezaziz
