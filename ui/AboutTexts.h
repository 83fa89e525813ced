// SPDX-License-Identifier: GPL-3.0-or-later
// The free texts of the about box and the maker's web address; each fits its label at 96 ppi.
#pragma once

#include <string_view>

namespace zorbalo {

// Widths measured at 11 px Liberation Sans (and DejaVu Sans, the wider stand-in) stay inside the
// labels: 126, 91, 224 and 141 pixels; the caption inside 55 pixels at 9 px Arial.
constexpr std::string_view AboutAuthorLine = "(c) 2026 zorbalo team";
constexpr std::string_view AboutContactLine = "hi@example.org";
constexpr std::string_view AboutGreetingsLine1 = "Ansgar, Brigitta, Cosimo, Dorle, Emil,";
constexpr std::string_view AboutGreetingsLine2 = "Fenna, Gero and Jolanda!";

// A reserved example domain: the link opens nothing that belongs to anyone.
constexpr std::string_view MakerAddressCaption = "example.org";
constexpr std::string_view MakerAddressUrl = "https://example.org/";

} // namespace zorbalo
