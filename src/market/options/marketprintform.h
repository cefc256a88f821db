#pragma once

#include "model/resources/generationresource.h"

class MarketOptions;

// "zu_market_print_form.php", the page a published shop opens to print an
// order. It is put together from two installation templates, the page
// (market_print_form/zu_market_print_form.php) and the order form
// (market_print_form/templates/market_global_form.html) or the owner's own
// form, and from the site's shop settings. The payment accounts land in
// single-quoted PHP strings of the page, escaped for them; the PagSeguro
// token appears nowhere else in the published site. Built only for a site
// whose pages use the shop, together with the order's texts and countries
// in each of the site's languages, which the page reads and the checkout
// fetches (MarketPlaceFamily::orderMessagesFile()).
class MarketPrintForm : public GenerationResource
{
public:
    MarketPrintForm();

    static const QString &generatedFileName();

    bool mustGenerate(const GlobalHTMLGenerationContext *context) const override;
    // Reads both templates first and writes the page in one piece; false,
    // leaving an earlier file as it was, when a template cannot be read or
    // the page cannot be written.
    bool buildFile(const GlobalHTMLGenerationContext *context, const QString &path) override;
    // The page, then the order's texts, and lists the files the shop
    // settings link to; false when the page or the texts failed.
    bool generate(const GlobalHTMLGenerationContext *context,
                  ProjectGeneration *generation) override;

    // The form with its placeholders replaced by PHP statements printing
    // the page's variables and by the owner's enabled payment scripts.
    QString fillFormPlaceholders(const GlobalHTMLGenerationContext *context,
                                 const QString &form) const;
    static QString fillFormPlaceholders(const MarketOptions &options, const QString &form);
    // The page template with the accounts and the filled form put in: the
    // form template, or the owner's own form when switched on and not blank.
    static QString pageText(const MarketOptions &options, const QString &pageTemplate,
                            const QString &formTemplate);

    // Installation paths of the two templates, relative to the working folder.
    static QString pageTemplatePath();
    static QString formTemplatePath();
};
