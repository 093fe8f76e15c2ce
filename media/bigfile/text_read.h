// Text-mode reading as the Windows runtime does it: each CR LF pair is
// delivered as one LF; a lone CR stays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace bigfile {

// Reads at most want characters from file, consuming at most rawLimit
// bytes (a CR that ends the limit is delivered as it is). Returns the
// characters delivered; consumed receives the bytes taken from the file.
std::size_t ReadText(std::FILE* file, char* destination, std::size_t want, std::uint64_t rawLimit,
                     std::uint64_t& consumed);

} // namespace bigfile
