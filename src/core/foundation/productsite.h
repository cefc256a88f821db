#pragma once

// Roots of the product's web site, chosen when the program is built (define
// QUILLORA_INTERNATIONAL_SITE_ROOT or QUILLORA_FRENCH_SITE_ROOT to override).
// Both end with "/".

#ifndef QUILLORA_INTERNATIONAL_SITE_ROOT
#define QUILLORA_INTERNATIONAL_SITE_ROOT "https://www.quillora.com/"
#endif

#ifndef QUILLORA_FRENCH_SITE_ROOT
#define QUILLORA_FRENCH_SITE_ROOT "https://www.quillora.fr/"
#endif

namespace ProductSite {

inline constexpr char InternationalRoot[] = QUILLORA_INTERNATIONAL_SITE_ROOT;
inline constexpr char FrenchRoot[] = QUILLORA_FRENCH_SITE_ROOT;

} // namespace ProductSite
