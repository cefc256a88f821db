// The fixture sites the browser bench builds: each fills a SiteFolder.

#pragma once

#include <QStringList>

#include <functional>

struct SiteFolder;
class CustomConnexionSettings;
class MarketOptions;

namespace RuntimeFixtures {

void buildLinks(SiteFolder &site);
void buildEffects(SiteFolder &site);
void buildLayout(SiteFolder &site);
void buildLightbox(SiteFolder &site);
void buildGallery(SiteFolder &site);
void buildBroken(SiteFolder &site);
void buildDialog(SiteFolder &site);
void buildMap(SiteFolder &site);
void buildTitles(SiteFolder &site);
void buildMenus(SiteFolder &site);
void buildMedia(SiteFolder &site);
void buildFresh(SiteFolder &site);
void buildOwnCode(SiteFolder &site);

void buildForms(SiteFolder &site);
void buildSingleLineForm(SiteFolder &site);
void buildProtected(SiteFolder &site);
void buildConstruction(SiteFolder &site);
void buildMembers(SiteFolder &site);
void buildBlogButtons(SiteFolder &site);
void buildBlogCountButtons(SiteFolder &site);
void buildBlogAndForms(SiteFolder &site);
void buildBlogFormsAndMembers(SiteFolder &site);
void blogWebSpace(CustomConnexionSettings &publication);
void blogWebSpaceWithoutSql(CustomConnexionSettings &publication);

void buildSearch(SiteFolder &site);
void buildSearchPages(SiteFolder &site);
void buildCheckout(SiteFolder &site);
void buildCheckoutWithoutDefaultCountry(SiteFolder &site);
void buildCheckoutInYen(SiteFolder &site);
void buildCheckoutPriced(SiteFolder &site);
void buildCheckoutAt(SiteFolder &site, double potPrice);
void buildShopCountries(SiteFolder &site, const std::function<void(MarketOptions &)> &countries);
void buildCountriesChosenInTheDialog(SiteFolder &site);
void buildOptionPrices(SiteFolder &site);
void setCountries(MarketOptions &shop, const QStringList &first, const QStringList &soldTo);
void buildProtectedCheckout(SiteFolder &site);
void buildShop(SiteFolder &site);
void buildShopStock(SiteFolder &site);
void buildEarlyShop(SiteFolder &site);

void buildEveryKind(SiteFolder &site);

void buildTypedTexts(SiteFolder &site);
void buildProtectedDecomposed(SiteFolder &site);
// The protected site of buildProtected, its password typed key by key, as
// a keyboard and an input method send it, into the site's properties: the
// text of the environment's QUILLORA_TYPED_PASSWORD.
void buildProtectedTyped(SiteFolder &site);
// The site search over the pages of what visitors search for
// (tests/support/searchqueries.json): a search box on the home page, a
// page titled with each query's page text and one with each further text
// of the word rule, and one of each group of typed characters.
void buildSearchWords(SiteFolder &site);
// The cart in every script: a page of each of latin (English), hanzi
// (Chinese), hindi and emoji, whose shop sells CartScriptProducts different articles titled in
// that script, each of an option of two values named in it; and a page
// "other" with no shop, only a button to the cart.
void buildCartScripts(SiteFolder &site);
constexpr int CartScriptProducts = 80;

void buildSecondLanguage(SiteFolder &site);
void buildOutsideLanguages(SiteFolder &site);
void buildLanguageSwitch(SiteFolder &site);
void buildFormInTheFirstLanguage(SiteFolder &site);
void buildPortugueseSiteFromTheEmptyModel(SiteFolder &site);

} // namespace RuntimeFixtures
