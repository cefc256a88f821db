/*
 * Turns tables of English keys into JavaScript files of translated texts, one file per site
 * language. generate (page texts) and generateOrderFiles (order texts) both run through
 * generateFiles, which takes a file name and a text function and walks the list that languages
 * returns. The text functions build their tables row by row through translatedRow. The object has
 * one stamp for these files: generateFiles lends it each language's name and id in turn, then puts
 * the base values back, so that a later call starts from the same base.
 */
#include "generation/commonmessagesscript.h"

#include "core/language/languagesupport.h"
#include "core/foundation/htmlcsshelpers.h"
#include "model/output/generatedfile.h"
#include "model/output/globalhtmlgenerationcontext.h"
#include "model/output/projectgeneration.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QStringList>
#include <QtGlobal>

#include <cstddef>


namespace {

// QT_TRANSLATE_NOOP leaves just the source text in the tables, so each lookup has to pass the
// context again. The macros repeat it as a literal because lupdate reads it from the source
// without evaluating constants. Both spellings must stay equal, or the lookups would search
// another context than the one the translations are filed under.
const char MessagesContext[] = "WebCommonMessages";

// The texts the published site shows, keyed by their English source text,
// in the table of their readers. Several sources are keys whose wording
// lives only in the translations.

// The texts the pages' scripts show, which the site's PHP scripts read too
// for their answers and mails: every page loads them.
const char *const PageMessages[] = {
    QT_TRANSLATE_NOOP("WebCommonMessages", "Open image link"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "My cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Stock is limited to"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Restocking in progress"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "In stock"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Sold out"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Clear cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You can clear your cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No comments in this blog!"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Close"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "All results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Pages results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Photos results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Articles results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No image"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Go to my card"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Unavailable"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Add to cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Continue Shopping"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "More product info link"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Checkout order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Price"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Quantity"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Total"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No articles in Card !"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Remove card item"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Sub total"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Page Under construction"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You can't use shopping card\nYour browser doesnt accept cookies !"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Your cookie session is full,you can't add more market items"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Zoom in"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Zoom out"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Display comment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Increase view"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Decrease view"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Prev page"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Next page"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Stop diapo"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Start diapo"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tooltip:Back from fullpage"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Server connexion"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Success:Mail sended"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:No php on server"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Open url in your browser"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "click_here_to_open_link_in_window"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Search"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Search result"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No results"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Type words with more characters"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Submit message"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_message(s)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Send a message"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog author"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog url"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Post message successfully"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Operation not allowed in preview mode"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "you have to configure SQL settings"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Wrong password"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Too many posts, try again later"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Too many wrong passwords, seconds"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Too many wrong passwords, minutes"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Field too long"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Previous picture"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Next picture"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Field not valid text"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Back to the form"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog comment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Cart article"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Picture viewer"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Picture %1 of %2"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Site cannot take messages now"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Site cannot take orders now"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Site cannot take comments now"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Comments are closed on this site."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Please fill in this field: %1"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Please fill in every mandatory field."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Blog takes no more comments today"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Shop not loaded"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Album not loaded"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Search not loaded"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Error:Checkout not loaded"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Try again"),
    // The answers of the site's PHP scripts, and the mails they send.
    QT_TRANSLATE_NOOP("WebCommonMessages", "Nothing to send"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Invalid email"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "No email"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Mail not sent"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Database error"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Invalid author"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Invalid blog"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Invalid message"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Invalid url"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Unknown action"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "New comment on the blog %1"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Messages the site did not mail you"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Between %1 and %2 (UTC), %3 more messages and comments came to the site than it mails you in an hour (%4, %5 of them from one network)."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "%1 messages of the site's forms that it did not mail you follow; the comments were kept without a mail: the blog's administration page shows them."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "%1 more messages could not be kept for you: each made room for a newer one, the oldest of the network that had sent the most. They came from %2."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Message of %1 (UTC), from the network %2"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "%1 from other networks"),
};

// The texts of the order: the checkout's order form, which fetches them
// when it opens, and the printed order and its mails
// (zu_market_print_form.php).
const char *const OrderMessages[] = {
    QT_TRANSLATE_NOOP("WebCommonMessages", "Pick up up in store"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Delivering country"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Promotion"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You have been redirected to the payment page"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Seller information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Bank account information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "title email Order notification"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MAIN_TITLE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_PREFIXE_ORDER"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_CARD_TITLE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_LABEL_TYPE_PAYMENT"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MESSAGE_CHECK"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MESSAGE_WIRE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_TYPE_WIRE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_TYPE_CHECK"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_TYPE_CUSTOM"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_LABEL_PRINT"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_PAYPAL_CART_TITLE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_PROCESS_ORDER"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_LABEL_CHECKOUT_WARNING"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_accept_terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-firstname"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-lastname"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-company"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-fiscal_code"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-tva"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-code_promo"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-country"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-delivery"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-state"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-zip"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-city"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-phone"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-mobile_phone"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-fax"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-email"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "form-label-comment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Address"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Shipping information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Billing information"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Fill Deliver information below"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Fill Billing information below"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Billing adress is the same"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Billing adress is different"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Email have to be filled in order to the form works correctly"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Go to Paypal site"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "You will be rediged to the paypal site to make the payment of your order %1 by clicking on the below button"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Print your check order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Print your order %1 and send us it with your check"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Inform us of your wire order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "inform us of your order by wire transfert by clicking on the below button,you will see also our bank account id"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "important:please indicate during wire transfert the order reference: %1"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "This kind of payment is unavailable\n(Php is not supported by this host)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Please choose a country to deliver your order"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Terms of sell"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Choose a type of payment"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_no_accept_terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Read terms"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_credit_card"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_BVR"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_check"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_paypal"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_wire"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "label_market_type_payment_pagseguro"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Shipping amount"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Tax included"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Extra Tax"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "TVA correction"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_REFUSED"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_NUMBER_USED"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_TOO_LARGE"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "This promotional code is not valid"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Your order has been sent"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Its order form opened in a new window: print it, or pay for it there."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Choose your country"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_NOT_SENT"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_REPEATED"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_NOT_SHOWN"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_ORDER_NOT_MAILED"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "PRINT_FORM_MAIL_PAYPAL"),
};

// The texts the components write into the pages themselves, translated as
// they are written: listed here for the translations, no script reads
// them.
const char *const WrittenMessages[] = {
    QT_TRANSLATE_NOOP("WebCommonMessages", "My cart (%) article(s)"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Add %1 to cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Adding to your cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Adding %1 to your cart"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Taking you to the page you asked for"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Waiting for the page to finish loading"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "from %1"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Home"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Your browser does not support the audio tag."),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Bad video parameter"),
    QT_TRANSLATE_NOOP("WebCommonMessages", "Option %1"),
};

// The count in the class has to change together with the table: a row added to PageMessages alone
// stops the build. The division gives the number of rows, since each element is one pointer
// whatever the length of its text.
static_assert(sizeof(PageMessages) / sizeof(PageMessages[0]) == CommonMessagesScript::PageMessageCount,
              "the pages' table has one row per message");
// WrittenMessages has no such check here: a row added to it needs no count changed.
static_assert(sizeof(OrderMessages) / sizeof(OrderMessages[0])
                  == CommonMessagesScript::OrderMessageCount,
              "the order's table has one row per message");

// The rows of one of the tables above for language.
template <std::size_t Count>
QString tableRows(const char *const (&table)[Count], const QString &language)
{
    // Count is deduced because the array is taken by reference. A plain pointer parameter would
    // lose the length, and the loop could not tell where the table ends.
    QString rows;
    for (const char *source : table)
        rows += CommonMessagesScript::translatedRow(MessagesContext, source, language);
    return rows;
}

// A language code read from the site file never names a folder.
QString plainName(QString name)
{
    // Both separators become underscores: "pt/BR" gives "pt_BR" and "../x" gives ".._x", so the
    // file stays in the folder meant for it. The backslash is replaced too because Windows splits
    // paths on it.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // A null character would end the name early wherever the system takes it as a C string, and
    // the extension behind it would be lost.
    name.replace(QChar(0), QLatin1Char('_'));
    return name;
}

} // namespace

CommonMessagesScript::CommonMessagesScript()
{
    // This is the base name, from which the language files get theirs: for "fr" the page texts go
    // to "zu_common_messages_fr.js". The name has to keep its ".js", which is where generateFiles
    // puts the language in.
    setFileName(QStringLiteral("zu_common_messages.js"));
}

CommonMessagesScript::~CommonMessagesScript() = default;

// Builds nothing and reports false: one path cannot stand for a file per language, so the output
// comes from generate and generateOrderFiles instead.
bool CommonMessagesScript::buildFile(const GlobalHTMLGenerationContext *context,
                                     const QString &path)
{
    Q_UNUSED(context)
    Q_UNUSED(path)
    return false;
}

// Writes the page texts. The name is read from the stamp, which holds the base name between calls
// because generateFiles restores it.
bool CommonMessagesScript::generate(const GlobalHTMLGenerationContext *context,
                                    ProjectGeneration *generation)
{
    return generateFiles(context, generation, stamp().fileName(), &CommonMessagesScript::scriptText);
}

// Writes the order texts under the caller's base name, while the ids still derive from this
// object's stamp. fileName has to contain ".js": without it no language would be put in, and the
// languages would all share one name.
bool CommonMessagesScript::generateOrderFiles(const GlobalHTMLGenerationContext *context,
                                              ProjectGeneration *generation,
                                              const QString &fileName)
{
    return generateFiles(context, generation, fileName, &CommonMessagesScript::orderScriptText);
}

// The loop behind both generating calls. text is a plain function pointer, not a member pointer,
// so a function passed here has to be static and depend on nothing but the language. The result is
// false when at least one file could not be written, and true otherwise.
bool CommonMessagesScript::generateFiles(const GlobalHTMLGenerationContext *context,
                                         ProjectGeneration *generation, const QString &fileName,
                                         QString (*text)(const QString &language))
{
    WebProject *project = context ? context->project() : nullptr;
    // With no project or generation to work on, or with content that is not valid, the call ends
    // before the stamp is touched. It counts as a success, so callers see false for a failed write
    // and for nothing else.
    if (!isContentValid() || !project || !generation)
        return true;

    // The class name is needed: the local variable hides the function of the same name from its
    // own initializer on.
    const QStringList languages = CommonMessagesScript::languages(*project);
    bool written = true;
    // This is a reference, so the names and ids set in the loop change the object's own stamp.
    // That is why the base values are copied out before the loop starts.
    ModificationStamp &languageStamp = stamp();
    const QString baseName = languageStamp.fileName();
    const QString baseId = languageStamp.modificationId();
    // A failed write does not leave the loop: the remaining languages are still produced, and the
    // lines that restore the stamp run in each pass. A return or continue added inside would have
    // to restore it as well.
    for (const QString &language : qAsConst(languages)) {
        // The replacement works on a copy, so each language starts from the unchanged fileName:
        // "zu_common_messages.js" gives "zu_common_messages_fr.js" for "fr", then
        // "zu_common_messages_de.js" for "de". Just the name uses the plain form of the code; the
        // id and the translations below take the code as listed.
        const QString name = QString(fileName).replace(
            QStringLiteral(".js"), QLatin1Char('_') + plainName(language) + QStringLiteral(".js"));
        // The stamp has to carry this language's name and id before its address goes to
        // registerStampedContent. The id is the base id followed by the code, so different codes
        // give different ids.
        languageStamp.setFileName(name);
        languageStamp.setModificationId(baseId + language);
        // This happens in each pass, before it is known whether the file needs writing, so a file
        // that is not written again is still added to the generation.
        generation->addGeneratedFile(name);
        // A changed or added translation changes the file: it is sent again.
        const QByteArray bytes = text(language).toUtf8();
        // The bytes checked here are the very ones written below, so the registered content and
        // the file cannot differ in their encoding. When the call returns true, nothing is written
        // for this language.
        if (!generation->registerStampedContent(&languageStamp, bytes)) {
            generation->registerGeneratedFile(name, false);
            if (!generation->writeOutputFile(name, bytes)) {
                // The last publication keeps its id for the file: the next
                // run writes it again.
                generation->reportFailedElement(name);
                // One failure settles the result: no later language sets it back to true.
                written = false;
            }
        }
        // Without these two lines the next call of generate would read "zu_common_messages_fr.js"
        // as its base and make "zu_common_messages_fr_fr.js" from it, and the ids would grow by
        // one code after another.
        languageStamp.setFileName(baseName);
        languageStamp.setModificationId(baseId);
    }
    return written;
}

// Lists the codes for which generateFiles makes a file. The list has at least one entry, so a
// valid run goes through the loop at least once.
QStringList CommonMessagesScript::languages(const WebProject &site)
{
    // The list stays empty for a site that is not multilingual, whose language codes are not even
    // asked for, and that leads to the fallback below.
    QStringList codes;
    if (site.languageSettings().isMultilanguage())
        codes = site.languageSettings().languageCodes();
    // Pages written without a language include the message language's
    // file, also on a multilingual site that lists no language yet.
    if (codes.isEmpty())
        codes << site.messageLanguage();
    return codes;
}

// Tells whether the language has a translation of its own for at least one text of the three
// tables. One match is enough, so true does not mean that the language is complete.
bool CommonMessagesScript::isTranslated(const QString &language)
{
    // The keys are taken as English, so English counts as translated without a lookup. The
    // comparison is exact: a code such as "en_US" is searched in the tables like the others.
    if (language == QLatin1String("en"))
        return true;
    // The parameter is auto because an array's length is part of its type: tables of different
    // lengths have different types, and one ordinary parameter type would not fit them all. Taken
    // by reference, each table keeps its length for the loop.
    const auto translates = [&language](const auto &table) {
        for (const char *source : table) {
            if (LanguageSupport::hasOwnTranslation(MessagesContext, source, language))
                return true;
        }
        return false;
    };
    // The search stops at the first table with a match. WrittenMessages is included, so a language
    // that translates just the texts written into the pages counts too.
    return translates(PageMessages) || translates(OrderMessages) || translates(WrittenMessages);
}

QString CommonMessagesScript::scriptText(const QString &language)
{
    // Each row ends in a comma, the last one included. JavaScript ignores a single comma before
    // the closing bracket, so the array gets no extra element.
    return QLatin1String("var CONST_ZU_TR = [\n") + messageRows(language) + QLatin1String("]\n");
}

// Builds the order script: first the countries, then the order texts. They go into variables of
// their own, so a page that loads this file beside the page texts keeps its CONST_ZU_TR.
QString CommonMessagesScript::orderScriptText(const QString &language)
{
    // The codes and the names are parallel lists: the name at an index belongs to the code at the
    // same index. Both therefore have to keep the order of countryCodes; sorting the names alone
    // would give countries the wrong code.
    const QStringList codes = LanguageSupport::countryCodes();
    QStringList names;
    names.reserve(codes.size());
    for (const QString &code : codes)
        names << LanguageSupport::countryName(code, language);

    // The helper supplies one named list at a time, while the braces and the comma between the two
    // lists are added here. No semicolon follows the closing brace: the line break before the next
    // var ends the statement in JavaScript.
    QString text = QStringLiteral("var CONST_ZU_COUNTRIES = {");
    text += HtmlCssHelpers::appendJsonStringList(QStringLiteral("codes"), codes);
    text += QLatin1String(",\n");
    text += HtmlCssHelpers::appendJsonStringList(QStringLiteral("labels"), names);
    text += QLatin1String("\n}\n");
    // The rows have the same form as those of CONST_ZU_TR, a key and its translation, since both
    // tables go through translatedRow.
    text += QLatin1String("var CONST_ZU_ORDER_TR = [\n");
    text += orderMessageRows(language);
    text += QLatin1String("]\n");
    return text;
}

// Gives the rows alone, without the variable and brackets that scriptText puts around them. The
// text ends in a comma and a line feed, so further rows can be added straight after it.
QString CommonMessagesScript::messageRows(const QString &language)
{
    return tableRows(PageMessages, language);
}

// The same for the order's table; orderScriptText adds the variable and the brackets.
QString CommonMessagesScript::orderMessageRows(const QString &language)
{
    return tableRows(OrderMessages, language);
}

// Makes one row of a table, the key and its translation in double quotes. A source "Close"
// translated as "Fermer" gives ["Close","Fermer"], with a comma and a line feed behind it.
QString CommonMessagesScript::translatedRow(const char *context, const char *sourceText,
                                            const QString &language)
{
    // The lookup takes the source text as it stands, line feeds included, because the translations
    // are filed under exactly that text. The line feed becomes a space in the written key alone: a
    // raw one inside a quoted JavaScript string is a syntax error. So "unavailable\n(Php" stands
    // in the file as "unavailable (Php", and a script has to look for that form.
    const QString text = LanguageSupport::translateIn(context, sourceText, language);
    // The keys are this file's own ASCII texts, free of quotes and
    // backslashes: they stand unescaped.
    const QString key = QString::fromUtf8(sourceText).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Just the translation is escaped, since its wording comes from the translations and may hold
    // quotes or line breaks that would end the string early. A new key with a quote or a backslash
    // would need the same treatment.
    return QLatin1String("[\"") + key + QLatin1String("\",\"")
           + HtmlCssHelpers::escapeJavaScriptString(text) + QLatin1String("\"],\n");
}
