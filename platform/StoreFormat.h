#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The text form of the saved values:
//
//   # Tarvelon saved values, format 1
//   [Software\Tarvelon]
//   Name1=Արամ
//   # end
//
// UTF-8, one value a line under its key's header. Characters that would break the form are
// written as %XX (control characters, '%', and '=', '[', ']', '#' in names) or %uXXXX (a lone
// surrogate), so any UTF-16 text reads back exactly. The closing line tells a complete file
// from a cut-off one, so what text editors do to a file (a byte-order mark, CRLF line ends, no
// last line end) is accepted on reading; writing always gives the form above.
namespace platform {

// key path -> value name -> text
using StoreValues = std::map<std::u16string, std::map<std::u16string, std::u16string>>;

std::string formatStore(const StoreValues& values);
// nullopt when the text is not a complete, well-formed store.
std::optional<StoreValues> parseStore(std::string_view text);

} // namespace platform
