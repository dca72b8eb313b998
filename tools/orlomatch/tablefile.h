// The twelve static tables as a text file: one block a table, its name and then ten rows of nine
// numbers, black's back rank first. The tuning player reads it; the match program writes it.
#pragma once

#include <string>

namespace orlomatch {

bool WriteTables(const std::string& path);
bool ReadTables(const std::string& path);

}  // namespace orlomatch
