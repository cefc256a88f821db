#include "market/options/marketprintform.h"

#include "components/marketplace/marketplacefamily.h"
#include "core/foundation/phpstringliteral.h"
#include "core/foundation/texttemplate.h"
#include "generation/commonmessagesscript.h"
#include "model/settings/applicationsettings.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/market/marketoptions.h"
#include "model/site/webproject.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

// Every site holds it; it is built only for a site whose pages use the shop.

namespace {

QString templateFolder()
{
    return ApplicationSettings::resourcesProjectFolder() + QStringLiteral("market_print_form/");
}

// A template's bytes as ISO 8859-1 text ending at the first zero byte;
// false when the file cannot be read.
bool readTemplate(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    *text = QString::fromLatin1(bytes);
    return true;
}

// "<?php echo(...);?>": the short open tag is off in a default PHP set-up,
// where "<?echo" would be printed as it stands.
QString phpEcho(const char *variable)
{
    return QStringLiteral("<?php echo($") + QLatin1String(variable) + QStringLiteral(");?>");
}

} // namespace

MarketPrintForm::MarketPrintForm()
{
    setFileName(generatedFileName());
}

const QString &MarketPrintForm::generatedFileName()
{
    static const QString name = QStringLiteral("zu_market_print_form.php");
    return name;
}

bool MarketPrintForm::mustGenerate(const GlobalHTMLGenerationContext *context) const
{
    if (!isContentValid())
        return false;
    if (!context)
        return true;
    return context->hasLibraryGroup(MarketPlaceFamily::MarketGroup.toString());
}

bool MarketPrintForm::generate(const GlobalHTMLGenerationContext *context,
                               ProjectGeneration *generation)
{
    const bool page = GenerationResource::generate(context, generation);
    if (!mustGenerate(context))
        return page;
    // The files its payment scripts and the checkout name go with the
    // shop: a site whose pages no longer use it publishes none of them.
    generation->listShopSettingsFiles();
    if (!context || !context->project())
        return page;
    auto *messages = dynamic_cast<CommonMessagesScript *>(
        context->project()->globalResource(QStringLiteral("zu_common_messages.js")));
    // Under the version of the site's messages, which pages name them by.
    const bool texts = !messages
                       || messages->generateOrderFiles(context, generation,
                                                       MarketPlaceFamily::orderMessagesFileName());
    return page && texts;
}

QString MarketPrintForm::pageTemplatePath()
{
    return templateFolder() + QStringLiteral("zu_market_print_form.php");
}

QString MarketPrintForm::formTemplatePath()
{
    return templateFolder() + QStringLiteral("templates/market_global_form.html");
}

QString MarketPrintForm::fillFormPlaceholders(const GlobalHTMLGenerationContext *context,
                                              const QString &form) const
{
    return fillFormPlaceholders(MarketOptions::sharedCopy(context ? context->project() : nullptr),
                                form);
}

QString MarketPrintForm::fillFormPlaceholders(const MarketOptions &options, const QString &form)
{
    static const struct
    {
        const char *placeholder;
        const char *variable;
    } fixed[] = {
        {"$$MAIN_TITLE", "MAIN_TITLE"},
        {"$$PREFIXE_ORDER", "PREFIXE_ORDER"},
        {"$$ID_ORDER", "ID_ORDER"},
        {"$$CARD_TITLE", "CARD_TITLE"},
        {"$$LABEL_TYPE_PAYMENT", "LABEL_TYPE_PAYMENT"},
        {"$$TYPE_PAYMENT", "TYPE_PAYMENT"},
        {"$$MESSAGE_CHECK", "MESSAGE_CHECK"},
        {"$$MESSAGE_WIRE", "MESSAGE_WIRE"},
        {"$$LABEL_PRINT", "LABEL_PRINT"},
        {"$$MARKET_CARD", "card_html"},
        {"$$MARKET_SELLER_INFO", "seller_address"},
        {"$$MARKET_BANK_INFO", "bank_account_informations"},
        {"$$MARKET_BUYER_INFO_SHIPPING", "MARKET_BUYER_INFO_SHIPPING"},
        {"$$MARKET_BUYER_INFO_BILLING", "MARKET_BUYER_INFO_BILLING"},
    };
    QString text = form;
    for (const auto &entry : fixed)
        text.replace(QLatin1String(entry.placeholder), phpEcho(entry.variable));

    // The scripts go in last, so that a placeholder written in a script
    // stays as the owner wrote it.
    for (int n = 0; n < 3; ++n) {
        const QString number = QString::number(n);
        const QString script =
            options.list_type_payment.contains(QStringLiteral("custom_script_") + number)
                ? options.custom_scripts[n].payment_script
                : QString();
        text.replace(QStringLiteral("$$MARKET_CUSTOM_SCRIPT_") + number, script);
        if (n == 0)
            text.replace(QStringLiteral("$$MARKET_CUSTOM_BUTTON_CODE"), script);
    }
    return text;
}

QString MarketPrintForm::pageText(const MarketOptions &options, const QString &pageTemplate,
                                  const QString &formTemplate)
{
    QString form = formTemplate;
    const QString custom = options.custom_ayment_form_script.trimmed();
    if (!custom.isEmpty() && options.use_custom_payment_form_script)
        form = custom;
    form = fillFormPlaceholders(options, form);

    const QString notification = options.email_market_notification.isEmpty()
                                     ? options.email_paypal_account
                                     : options.email_market_notification;
    // The accounts stand in single-quoted PHP strings of the page. Every
    // placeholder is replaced in one pass, so that an account or the form
    // holding a placeholder's name keeps it as typed.
    const auto inQuotes = &PhpStringLiteral::singleQuotedContent;
    const QHash<QString, QString> values{
        {QStringLiteral("ZU_PAYPAL_EMAIL"), inQuotes(options.email_paypal_account)},
        {QStringLiteral("TRELM_MARKET_EMAIL"), inQuotes(notification)},
        {QStringLiteral("ZU_PAGSEGURO_EMAIL_ACCOUNT"), inQuotes(options.pagseguro_email)},
        {QStringLiteral("ZU_PAGSEGURO_TOKEN_ACCOUNT"),
         inQuotes(options.pagseguro_security_token.text())},
        {QStringLiteral("TRELM_MARKET_INCLUDE_FORM_GLOBAL"), form}};
    static const QRegularExpression placeholder(
        QStringLiteral("\\$\\$(ZU_PAYPAL_EMAIL|TRELM_MARKET_EMAIL|ZU_PAGSEGURO_EMAIL_ACCOUNT"
                       "|ZU_PAGSEGURO_TOKEN_ACCOUNT|TRELM_MARKET_INCLUDE_FORM_GLOBAL)"));
    // The head every published script has, before any value of the
    // options goes in.
    const QString page = TextTemplate::ofText(pageTemplate).filled({});
    QString text;
    text.reserve(page.size() + form.size());
    int done = 0;
    for (auto match = placeholder.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        text += page.midRef(done, found.capturedStart() - done);
        text += values.value(found.captured(1));
        done = found.capturedEnd();
    }
    text += page.midRef(done);
    return text;
}

bool MarketPrintForm::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    // Both templates are read before anything is written: a missing one
    // leaves the published page as it was.
    QString pageTemplate;
    QString formTemplate;
    if (!readTemplate(pageTemplatePath(), &pageTemplate)
        || !readTemplate(formTemplatePath(), &formTemplate))
        return false;
    const MarketOptions options =
        MarketOptions::sharedCopy(context ? context->project() : nullptr);
    return writeWholeFile(Q_FUNC_INFO, path,
                          pageText(options, pageTemplate, formTemplate).toUtf8());
}
