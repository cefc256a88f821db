/*
 * Keeps one shared set of shop settings, bound to the settings file of the current site, and turns
 * it into currencies, prices and country lists. On the GUI thread options() compares the bound
 * path and the recorded file state with the disk and calls load() when they differ; save() writes
 * the set back and records the new state. Other threads take sharedCopy(), which falls back to
 * reading the file itself. A shop whose file is missing or unreadable starts from the site's
 * language. xmlSerialize() maps the fields both ways and converts older forms while reading.
 */
#include "model/market/marketoptions.h"

#include "core/language/languagesupport.h"
#include "core/foundation/storedfilewriter.h"
#include "core/serialization/escapedstringlist.h"
#include "core/serialization/xmlmappingcontext.h"
#include "model/site/projectcontext.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QtDebug>

#include <cmath>

#include <sys/stat.h>

namespace {

// load() and forget() assign over this one object and do not replace it, so a pointer from
// options() stays valid while the settings behind it may change.
MarketOptions &sharedOptions()
{
    static MarketOptions instance;
    return instance;
}

const QStringList DefaultFormFields = {QStringLiteral("firstname"), QStringLiteral("lastname"),
                                       QStringLiteral("address"), QStringLiteral("email")};

// Must equal the context written out in the QT_TRANSLATE_NOOP marks of currencyName(); with
// another text the translations would not be found.
const char CurrencyContext[] = "UIMarketOptions";
const QString FileTag = QStringLiteral("MarketOptions");

// The shared instance belongs to the GUI thread: a worker reading it while
// the GUI loads another site would see half of each.
// The most a settings file read to be kept aside may weigh.
constexpr qint64 MaxSettingsFileSize = 64 * 1024 * 1024;

// Without an application object there is no GUI thread to compare with, and the caller counts as
// being on it.
bool inGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// Keeps a settings file that exists but does not read, so that the next
// save of the settings does not lose what it held, and tells the user once.
void keepDamagedFile(WebProject *project, const QString &path)
{
    // A missing file is a shop not stored yet, which is no damage: no copy and no warning.
    if (!QFileInfo::exists(path))
        return;
    const QString copyPath =
        QFileInfo(path).absolutePath() + QStringLiteral("/$corrupted_market_settings.xml");
    // Read and written only inside the site.
    const ContainedFile::Folder site = project->projectContext().siteFolder();
    QByteArray bytes;
    // The copy is attempted only after the read succeeded, so a failed read cannot leave an empty
    // copy; either failure selects the second message.
    const bool kept = ContainedFile::read(site, path, MaxSettingsFileSize, &bytes)
                      && StoredFileWriter::writeAll(copyPath, site, bytes);
    const QString message = kept
        ? QCoreApplication::translate("MarketOptions",
                                      "The shop settings \"%1\" could not be read. The shop uses "
                                      "default settings; the unreadable file is kept as \"%2\".")
              .arg(path, copyPath)
        : QCoreApplication::translate("MarketOptions",
                                      "The shop settings \"%1\" could not be read, and no copy "
                                      "of them could be kept. Saving the shop settings will "
                                      "replace them.")
              .arg(path);
    emit project->sig_sendWarning(QCoreApplication::translate("MarketOptions", "Shop settings"),
                                  message);
}

// Thousands grouped by a no-break space, as the French conventions have it
// (the platform's French locale groups with a narrow no-break space).
QString groupedDigits(const QString &digits)
{
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        // A space goes in wherever a multiple of three digits remains: "1234567" gets one before
        // the 2 (6 left) and one before the 5 (3 left). The test for i > 0 keeps "123" from
        // starting with a space.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QChar(0x00A0);
        grouped += digits.at(i);
    }
    return grouped;
}

// The language a new shop of the site takes its currency, separator and
// country from: the site's first language, else the language of its
// messages.
QString siteFirstLanguage(const WebProject *project)
{
    if (!project)
        return QString();
    const QString first = project->languageSettings().mainLanguage();
    return first.isEmpty() ? project->messageLanguage() : first;
}

} // namespace

MarketOptions::MarketOptions()
    : priority_countries(defaultPriorityCountries())
    , list_form_fields(DefaultFormFields)
    , list_mandatory_form_fields(DefaultFormFields)
{
}

MarketOptions::~MarketOptions() = default;

// Returns the shared instance, first loaded anew if it is bound to another site, if the site's
// first language changed before anything was stored, or if the file changed on disk. Because a
// load overwrites the instance, changes not yet saved are lost in these cases.
MarketOptions *MarketOptions::options(WebProject *project)
{
    MarketOptions &shared = sharedOptions();
    WebProject *site = project ? project : WebProject::current();
    if (!site) {
        // With no site at hand the settings bound last are returned as they are; the warning is
        // for an instance that was never bound.
        if (shared.mFilePath.isEmpty())
            qWarning() << " #### WARNING  ####   MarketOptions::options  proj==NULL";
        return &shared;
    }
    // Off the GUI thread nothing is loaded or changed here, so the caller gets the instance
    // whatever site it is bound to. A worker that needs the settings of a given site takes
    // sharedCopy().
    if (!inGuiThread())
        return &shared;
    const QString path = settingsFilePath(site);
    // An empty path does not count as bound, so a site without a folder starts from its language
    // again at each call.
    if (shared.mFilePath.isEmpty() || path != shared.mFilePath) {
        load(site);
    } else if (!shared.mFileState.exists && shared.standsFor(path)
               && shared.mStartLanguage != siteFirstLanguage(site)) {
        // A shop not stored yet follows the site's first language.
        load(site);
    } else if (!shared.standsFor(path)) {
        // The file was written, replaced or removed since its state was recorded. save() records
        // the state it leaves behind, so the program's own saves do not lead here.
        load(site);
        // Settings the site has not published yet: its settings script and
        // order form are written again, as after the settings dialog.
        if (GenerationResource *settings = site->globalSettingsContainer())
            settings->touch();
        site->touchGlobalResource(QStringLiteral("zu_market_print_form.php"));
    }
    // The site may have taken other languages since.
    shared.mSiteLanguage = site->messageLanguage();
    return &shared;
}

// Returns the settings by value, for use away from the shared instance. Every path calls
// currencyCode() on the copy, so its currency_code field is filled even where the stored one was
// empty.
MarketOptions MarketOptions::sharedCopy(WebProject *project)
{
    WebProject *site = project ? project : WebProject::current();
    if (inGuiThread()) {
        MarketOptions copy = *options(site);
        copy.currencyCode();
        return copy;
    }
    const MarketOptions &shared = sharedOptions();
    const QString path = settingsFilePath(site);
    // The shared instance serves a worker only if it is bound to this very path and the file is
    // unchanged since it was read.
    if (!path.isEmpty() && path == shared.mFilePath && shared.standsFor(path)) {
        MarketOptions copy = shared;
        copy.currencyCode();
        return copy;
    }
    // Not bound to the site: read the site's own file, leaving the shared
    // instance alone.
    MarketOptions copy;
    const FileState state = FileState::of(path);
    // What a failed read left behind goes, as in load().
    if (path.isEmpty() || !copy.loadFromFile(path, FileTag)) {
        copy = MarketOptions();
        if (site)
            copy.startFromSiteLanguage(siteFirstLanguage(site));
    }
    // The copy carries the path and the state taken before reading, so standsFor() works on it as
    // on the shared instance.
    copy.mFilePath = path;
    copy.mFileState = state;
    if (site)
        copy.mSiteLanguage = site->messageLanguage();
    copy.currencyCode();
    return copy;
}

// Binds the shared instance to the project's file and fills it. True means the file was read;
// false covers a project without a folder, a shop not stored yet and an unreadable file, all of
// which leave usable starting values.
bool MarketOptions::load(WebProject *project)
{
    MarketOptions &shared = sharedOptions();
    shared = MarketOptions();
    shared.mFilePath = settingsFilePath(project);
    if (shared.mFilePath.isEmpty()) {
        if (project)
            shared.startFromSiteLanguage(siteFirstLanguage(project));
        return false;
    }
    // A path that is not empty implies a project, since settingsFilePath() gives an empty one for
    // null; project can be used from here on.
    shared.mSiteLanguage = project->messageLanguage();
    // Taken before reading: a file changed while it is read is read again.
    const FileState state = FileState::of(shared.mFilePath);
    shared.mFileState = state;
    if (shared.loadFromFile(shared.mFilePath, FileTag))
        return true;
    // What a failed read left behind goes: the shop starts as a new one.
    const QString path = shared.mFilePath;
    // This assignment empties the path and the state too, which is why both were copied out
    // before. They are put back so that the next options() finds the instance bound and does not
    // read the bad file again.
    shared = MarketOptions();
    shared.mFilePath = path;
    shared.mFileState = state;
    shared.mSiteLanguage = project->messageLanguage();
    shared.startFromSiteLanguage(siteFirstLanguage(project));
    // Comes last because it emits a signal: a slot that runs at once and calls options() finds a
    // complete, bound instance and starts no second load.
    keepDamagedFile(project, path);
    return false;
}

// Writes the shared instance to the file it is bound to. False means that it is bound to none or
// that writing failed; the settings in memory stay as they are either way.
bool MarketOptions::save()
{
    MarketOptions &shared = sharedOptions();
    if (shared.mFilePath.isEmpty())
        return false;
    // The file lies in the site's folder itself, and is written only there.
    const ContainedFile::Folder site(QFileInfo(shared.mFilePath).path());
    if (!shared.saveToFile(site, shared.mFilePath, FileTag))
        return false;
    // Without the new state the next options() would take this save for a change from outside,
    // load the file again and touch the site's global resources.
    shared.mFileState = FileState::of(shared.mFilePath);
    return true;
}

// Unbinds the shared instance, so the next options() for a site loads it. On another thread the
// call does nothing.
void MarketOptions::forget()
{
    if (inGuiThread())
        sharedOptions() = MarketOptions();
}

// Asks the file system at each call. For a file that was absent at loading and still is, the
// states are equal, so a new shop is not loaded over and over.
bool MarketOptions::standsFor(const QString &path) const
{
    return path == mFilePath && FileState::of(path) == mFileState;
}

MarketOptions::FileState MarketOptions::FileState::of(const QString &path)
{
    FileState state;
    struct stat status = {};
    // Whatever makes stat() fail, the file counts as absent and the remaining fields keep their
    // defaults.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return state;
    state.exists = true;
    state.device = quint64(status.st_dev);
    state.inode = quint64(status.st_ino);
    state.size = qint64(status.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005. Two writes within
    // the same second can thus still be told apart.
    state.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    state.changed = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return state;
}

// The size and modification time alone could miss a change: a file put in place by renaming has
// another inode, and a rewrite that restores the modification time still moves the change time.
bool MarketOptions::FileState::operator==(const FileState &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode
           && size == other.size && modified == other.modified && changed == other.changed;
}

// Fills this object from any file without binding it: the path and the recorded state stay, so a
// later save() still goes to the site's own file.
bool MarketOptions::readFrom(const QString &path)
{
    return loadFromFile(path, FileTag);
}

bool MarketOptions::writeTo(const QString &path, QString *error) const
{
    return saveToFile(path, FileTag, error);
}

QString MarketOptions::settingsFilePath(const WebProject *project)
{
    // A site without a folder has no settings file; the bare name would be
    // looked up in the working folder.
    const QString root = project ? project->projectContext().rootFolder() : QString();
    if (root.isEmpty())
        return QString();
    // The name is appended directly, so the "/" between them has to come from rootFolder().
    return root + QStringLiteral("market_settings.xml");
}

QStringList MarketOptions::paypalCurrencies()
{
    return {QStringLiteral("DKK"), QStringLiteral("NOK"), QStringLiteral("SEK"),
            QStringLiteral("CZK"), QStringLiteral("AUD"), QStringLiteral("CAD"),
            QStringLiteral("HKD"), QStringLiteral("SGD"), QStringLiteral("NZD"),
            QStringLiteral("USD"), QStringLiteral("HUF"), QStringLiteral("CHF"),
            QStringLiteral("GBP"), QStringLiteral("ILS"), QStringLiteral("MXN"),
            QStringLiteral("JPY"), QStringLiteral("PLN"), QStringLiteral("EUR"),
            QStringLiteral("BRL"), QStringLiteral("THB"), QStringLiteral("TWD")};
}

// Together with paypalCurrencies() these are the codes a new shop may take from its language. "F
// CFA" is no ISO code, so no locale leads to it.
QStringList MarketOptions::otherCurrencies()
{
    return {QStringLiteral("DZD"), QStringLiteral("TND"), QStringLiteral("MAD"),
            QStringLiteral("AED"), QStringLiteral("XPF"), QStringLiteral("IRR"),
            QStringLiteral("RUB"), QStringLiteral("VND"), QStringLiteral("F CFA"),
            QStringLiteral("RSD"), QStringLiteral("PEN"), QStringLiteral("MUR")};
}

QString MarketOptions::currencyName(const QString &code)
{
    // Every name is the interface's to translate: the stored texts mix
    // languages, and the reference translation gives each its English name.
    static const struct
    {
        const char *code;
        const char *name;
    } names[] = {
        {"AUD", QT_TRANSLATE_NOOP("UIMarketOptions", "Australian Dollar")},
        {"CAD", QT_TRANSLATE_NOOP("UIMarketOptions", "Canadian Dollar")},
        {"EUR", QT_TRANSLATE_NOOP("UIMarketOptions", "Euro")},
        {"GBP", QT_TRANSLATE_NOOP("UIMarketOptions", "Pound Sterling")},
        {"JPY", QT_TRANSLATE_NOOP("UIMarketOptions", "Japan Yen")},
        {"USD", QT_TRANSLATE_NOOP("UIMarketOptions", "US Dollar")},
        {"CHF", QT_TRANSLATE_NOOP("UIMarketOptions", "Franc Suisse")},
        {"BRL", QT_TRANSLATE_NOOP("UIMarketOptions", "Reais R$")},
        {"XPF", QT_TRANSLATE_NOOP("UIMarketOptions", "Franc Pacifique")},
        {"DZD", QT_TRANSLATE_NOOP("UIMarketOptions", "Dinar algerien")},
        {"TND", QT_TRANSLATE_NOOP("UIMarketOptions", "Dinar tunisien")},
        {"RSD", QT_TRANSLATE_NOOP("UIMarketOptions", "Dinar serbe")},
        {"MAD", QT_TRANSLATE_NOOP("UIMarketOptions", "Dirham marocain")},
        {"AED", QT_TRANSLATE_NOOP("UIMarketOptions", "Dirham des Emirats arabes unis")},
        {"F CFA", QT_TRANSLATE_NOOP("UIMarketOptions", "Franc CFA")},
        {"ILS", QT_TRANSLATE_NOOP("UIMarketOptions", "Shekel")},
        {"PEN", QT_TRANSLATE_NOOP("UIMarketOptions", "S/. (PEN)")},
        {"HKD", QT_TRANSLATE_NOOP("UIMarketOptions", "Hong kong dollar")},
        {"MUR", QT_TRANSLATE_NOOP("UIMarketOptions", "Rs")},
    };
    // The comparison is exact, and a code without an entry is its own name: "DKK" gives "DKK". The
    // translation is looked up at each call, so the static table does not tie the names to one
    // interface language.
    for (const auto &entry : names) {
        if (code == QLatin1String(entry.code))
            return QCoreApplication::translate(CurrencyContext, entry.name);
    }
    return code;
}

QString MarketOptions::currencySymbol(const QString &code)
{
    const QChar dollar(0x24);
    if (code == QLatin1String("AUD"))
        return QStringLiteral("AU%1").arg(dollar);
    if (code == QLatin1String("CAD"))
        return QStringLiteral("%1 CA").arg(dollar);
    if (code == QLatin1String("EUR"))
        return QString(QChar(0x20AC));
    if (code == QLatin1String("GBP"))
        return QString(QChar(0xA3));
    if (code == QLatin1String("JPY"))
        return QString(QChar(0xA5));
    if (code == QLatin1String("USD"))
        return QString(dollar);
    if (code == QLatin1String("BRL"))
        return QStringLiteral("R%1").arg(dollar);
    if (code == QLatin1String("DZD"))
        return QStringLiteral("DA");
    if (code == QLatin1String("TND"))
        return QStringLiteral("DT");
    if (code == QLatin1String("AED"))
        return QStringLiteral("Dhs");
    if (code == QLatin1String("PEN"))
        return QStringLiteral("S/.");
    if (code == QLatin1String("NGN"))
        return QStringLiteral("Naira");
    // A code without a sign of its own stands for itself, so prices in "CHF" end with "CHF".
    return code;
}

QStringList MarketOptions::defaultPriorityCountries()
{
    return {QStringLiteral("FR"), QStringLiteral("US"), QStringLiteral("CA")};
}

QStringList MarketOptions::allCountryCodes()
{
    return LanguageSupport::countryCodes();
}

// The preferred countries win, then the priority ones, then all countries. Empty and repeated
// codes are dropped: "FR", "", "FR", "BE" gives FR, BE. A preferred list holding nothing but empty
// codes means all countries, as the priority list is consulted only when the preferred one has no
// entries.
QStringList MarketOptions::soldCountryCodes() const
{
    QStringList codes;
    for (const QString &code : preferred_countries.isEmpty() ? priority_countries
                                                              : preferred_countries) {
        if (!code.isEmpty() && !codes.contains(code))
            codes.append(code);
    }
    return codes.isEmpty() ? allCountryCodes() : codes;
}

// Keeps the order of the priority list but leaves out countries not sold to: priority FR, US with
// preferred DE, FR gives FR alone.
QStringList MarketOptions::firstCountryCodes() const
{
    const QStringList sold = soldCountryCodes();
    QStringList codes;
    for (const QString &code : priority_countries) {
        if (sold.contains(code) && !codes.contains(code))
            codes.append(code);
    }
    return codes;
}

// The priority countries sold to come first, then the remaining sold ones in their own order:
// priority FR, US with preferred DE, FR gives FR, DE.
QStringList MarketOptions::checkoutCountryCodes() const
{
    QStringList codes = firstCountryCodes();
    for (const QString &code : soldCountryCodes()) {
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

void MarketOptions::startFromSiteLanguage(const QString &language)
{
    // Recorded even when the language leads to no locale below; otherwise options() would see a
    // differing language at each call and load again.
    mStartLanguage = language;
    // No country the owner did not choose: none but the language's own.
    priority_countries.clear();
    const QLocale locale = LanguageSupport::languageLocale(language);
    if (locale.language() == QLocale::C)
        return;
    // A currency in neither list leaves currency_code as it was; if that is empty, currencyCode()
    // chooses later.
    const QString currency = locale.currencySymbol(QLocale::CurrencyIsoCode);
    if (paypalCurrencies().contains(currency) || otherCurrencies().contains(currency))
        currency_code = currency;
    const QChar point = locale.decimalPoint();
    if (point == QLatin1Char(',') || point == QLatin1Char('.'))
        currency_decimal_symbol = QString(point);
    // The second part of the locale's name is the country: "pt_BR" gives "BR". A name without that
    // part gives an empty text, which is not added.
    const QString country = locale.name().section(QLatin1Char('_'), 1, 1);
    if (allCountryCodes().contains(country))
        priority_countries.append(country);
}

QString MarketOptions::weightUnitText(int weightType)
{
    return weightType == 1 ? QStringLiteral("Lb") : QStringLiteral("Kg");
}

// Not const: the first call on an empty code stores its choice, and later calls return it even if
// the languages change. The site's language is asked first, then the country of the program's
// language.
QString MarketOptions::currencyCode()
{
    if (currency_code.isEmpty()) {
        const QString euro = QStringLiteral("EUR");
        // A French or German site sells in euros whatever the language of
        // the program.
        if (!mSiteLanguage.isEmpty()
            && QLocale(mSiteLanguage).currencySymbol(QLocale::CurrencyIsoCode) == euro) {
            currency_code = euro;
        } else {
            currency_code = QStringLiteral("USD");
            const QLocale::Country country = QLocale(LanguageSupport::currentLanguage()).country();
            // Membership decides here, not the country's own currency: each country in the list
            // gives euros.
            if (LanguageSupport::europeanUnionCountries().contains(country))
                currency_code = euro;
        }
    }
    return currency_code;
}

QString MarketOptions::currencyPattern()
{
    return currencySymbol(currencyCode());
}

// Builds the number with a comma, then puts in the shop's decimal symbol and the currency sign.
// With a comma as symbol, 1234.5 in EUR becomes "1 234,50 €"; with a point, in USD, "$1 234.50".
QString MarketOptions::formatPrice(double amount)
{
    const QString code = currencyCode();
    int decimals = 2;
    // These two currencies drop the decimals for whole amounts only: 1500 gives "1 500 F CFA",
    // 1500.5 gives "1 500,50 F CFA".
    if ((code == QLatin1String("F CFA") || code == QLatin1String("XPF"))
        && std::round(amount) == amount)
        decimals = 0;

    // Without the sign, as groupedDigits() counts every character: "-123" would get a space after
    // the minus.
    const QString fixed = QString::number(std::fabs(amount), 'f', decimals);
    const int point = fixed.indexOf(QLatin1Char('.'));
    QString number = groupedDigits(point < 0 ? fixed : fixed.left(point));
    if (point >= 0)
        number += QLatin1Char(',') + fixed.mid(point + 1);
    // The rounded text decides, so -0.001, printed as 0.00, gets no minus sign.
    if (amount < 0 && fixed.toDouble() != 0)
        number.prepend(QLatin1Char('-'));
    // The thousands are grouped by spaces, so the one comma to replace is the decimal one.
    number.replace(QLatin1Char(','), currency_decimal_symbol);

    const QString sign = currencyPattern();
    if (code == QLatin1String("GBP") || code == QLatin1String("USD"))
        return sign + number;
    if (code == QLatin1String("BRL"))
        return sign + QLatin1Char(' ') + number;
    return number + QLatin1Char(' ') + sign;
}

// Rounds an amount to what the currency can charge: whole units for the three listed currencies,
// hundredths for the others. An infinite or undefined amount becomes 0.
double MarketOptions::chargedAmount(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    static const QStringList wholeUnits{QStringLiteral("HUF"), QStringLiteral("JPY"),
                                        QStringLiteral("TWD")};
    const double scale = wholeUnits.contains(currencyCode()) ? 1 : 100;
    // Six decimals first, as the scripts do: 0.285 is 0.29, not the 0.28
    // its binary value would round to.
    const double fixed = QString::number(amount * scale, 'f', 6).toDouble();
    // Halves go up: 1.005 times 100 is slightly under 100.5 in binary, the six decimals make it
    // 100.5, and the floor of 101 gives 1.01. In JPY 99.5 gives 100.
    return std::floor(fixed + 0.5) / scale;
}

// One list of fields serves reading and writing, so both use the same keys and order. Older
// shipping and promotional entries are converted just before their current fields are mapped; the
// older bank script comes after the payment types and custom scripts, because it changes both.
void MarketOptions::xmlSerialize(XmlMappingContext *ctx)
{
    const bool reading = ctx->isReading();
    // Has to precede the mapping of the token further down, which is when it is written.
    if (!reading)
        pagseguro_security_token.enableEncryption();

    EscapedStringList::map(ctx, QStringLiteral("tva_type"), &tva_type);
    EscapedStringList::map(ctx, QStringLiteral("tva"), &tva);
    mapInt(ctx, QStringLiteral("global_tva_type"), &global_tva_type);
    if (reading)
        readOlderShippingCountries(ctx);
    EscapedStringList::map(ctx, QStringLiteral("shipping_extra_countries"),
                           &shipping_extra_countries);
    EscapedStringList::map(ctx, QStringLiteral("shipping_extra_weight_countries"),
                           &shipping_extra_weight_countries);
    EscapedStringList::map(ctx, QStringLiteral("shipping_price"), &shipping_price);
    EscapedStringList::map(ctx, QStringLiteral("shipping_weight"), &shipping_weight);
    mapInt(ctx, QStringLiteral("shipping_mode"), &shipping_mode);
    EscapedStringList::map(ctx, QStringLiteral("priority_countries"), &priority_countries);
    EscapedStringList::map(ctx, QStringLiteral("preferred_countries"), &preferred_countries);
    mapString(ctx, QStringLiteral("currency_code"), &currency_code);
    // currencyCode() and the sign lookup compare exactly, so " USD" would match nothing. A code of
    // blanks becomes empty and is then chosen anew.
    if (reading)
        currency_code = currency_code.trimmed();
    mapString(ctx, QStringLiteral("currency_decimal_symbol"), &currency_decimal_symbol);
    EscapedStringList::map(ctx, QStringLiteral("list_type_payment"), &list_type_payment);
    mapObject(ctx, QStringLiteral("link_sale_condition"), &link_sale_condition);
    mapInt(ctx, QStringLiteral("weight_type"), &weight_type);
    mapBool(ctx, QStringLiteral("use_progressive_shipping"), &use_progressive_shipping);
    mapBool(ctx, QStringLiteral("use_extra_shipping"), &use_extra_shipping);
    mapTrimmedString(ctx, QStringLiteral("email_paypal_account"), &email_paypal_account);
    mapBool(ctx, QStringLiteral("use_native_paypal_cart"), &use_native_paypal_cart);
    mapString(ctx, QStringLiteral("pagseguro_email"), &pagseguro_email);
    mapObject(ctx, QStringLiteral("pagseguro_security_token"), &pagseguro_security_token);
    mapTrimmedString(ctx, QStringLiteral("email_market_notification"),
                     &email_market_notification);
    mapString(ctx, QStringLiteral("seller_address"), &seller_address);
    mapString(ctx, QStringLiteral("bank_account_informations"), &bank_account_informations);
    mapString(ctx, QStringLiteral("default_selected_country"), &default_selected_country);
    mapBool(ctx, QStringLiteral("order_can_be_pick_up_in_store"),
            &order_can_be_pick_up_in_store);
    EscapedStringList::map(ctx, QStringLiteral("list_form_fields"), &list_form_fields);
    EscapedStringList::map(ctx, QStringLiteral("list_mandatory_form_fields"),
                           &list_mandatory_form_fields);
    mapBool(ctx, QStringLiteral("use_promo_codes"), &use_promo_codes);
    mapString(ctx, QStringLiteral("prefix_order_number"), &prefix_order_number);
    // Files written before progressive shipping could be switched off had
    // it on whenever a shipping mode was chosen.
    if (reading && shipping_mode != 0
        && !hasChildElement(ctx, QStringLiteral("use_progressive_shipping")))
        use_progressive_shipping = true;
    if (reading)
        readOlderPromotionalCodes(ctx);
    EscapedStringList::map(ctx, QStringLiteral("list_promotional_codes"), &list_promotional_codes);
    mapBool(ctx, QStringLiteral("send_copy_email_to_buyer"), &send_copy_email_to_buyer);
    for (int i = 0; i < 3; ++i)
        mapObject(ctx, QStringLiteral("custom_script_%1").arg(i), &custom_scripts[i]);
    if (reading)
        readOlderBankScript(ctx);
    mapBool(ctx, QStringLiteral("use_custom_payment_form_script"),
            &use_custom_payment_form_script);
    // Stored files hold the script under this exact key; with another spelling their text would
    // not be found.
    mapString(ctx, QStringLiteral("custom_ayment_form_script"), &custom_ayment_form_script);
    for (int i = 0; i < FormFileCount; ++i) {
        mapObject(ctx, QStringLiteral("custom_payment_form_script_attached_files_%1").arg(i),
                  &custom_payment_form_script_attached_files[i]);
    }
}

// Turns "FR=12" into "FR=0=" followed by the text of 12. Entries without "=" or whose amount is no
// whole number above 0 are left out. Without the older list the current one is not touched.
void MarketOptions::readOlderShippingCountries(XmlMappingContext *ctx)
{
    // One amount per country, charged above a threshold of 0.
    QStringList older;
    mapStringList(ctx, QStringLiteral("shipping_countries"), &older);
    if (older.isEmpty())
        return;
    QStringList converted;
    for (const QString &entry : qAsConst(older)) {
        const int separator = entry.indexOf(QLatin1Char('='));
        if (separator < 0)
            continue;
        const int amount = entry.mid(separator + 1).toInt();
        if (amount > 0) {
            converted.append(entry.left(separator) + QStringLiteral("=0=")
                             + XmlMapping::doubleToText(amount));
        }
    }
    shipping_extra_countries = converted;
}

// "SUMMER=10" becomes "SUMMER=10%", while "A=B=C", with three parts, leaves an empty entry. The
// list is replaced even when the file has no older codes, so it is empty before the current codes
// are mapped.
void MarketOptions::readOlderPromotionalCodes(XmlMappingContext *ctx)
{
    // The older codes were all percentages; an entry that is no code stays
    // in its place, empty.
    QStringList older;
    mapStringList(ctx, QStringLiteral("list_promo_codes"), &older);
    QStringList converted;
    for (const QString &entry : qAsConst(older)) {
        const QStringList parts = entry.split(QLatin1Char('='));
        converted.append(parts.size() == 2
                             ? parts.at(0) + QLatin1Char('=') + parts.at(1) + QLatin1Char('%')
                             : QString());
    }
    list_promotional_codes = converted;
}

void MarketOptions::readOlderBankScript(XmlMappingContext *ctx)
{
    // The single custom payment of older files becomes the first custom
    // payment type.
    const QString scriptKey = QStringLiteral("bank_script");
    if (!hasChildElement(ctx, scriptKey))
        return;
    // Only the first "custom" entry is renamed. Without one the script is still taken over, but no
    // payment type is added to the list.
    const int custom = list_type_payment.indexOf(QStringLiteral("custom"));
    if (custom >= 0)
        list_type_payment[custom] = QStringLiteral("custom_script_0");
    MarketPaymentType &first = custom_scripts[0];
    QString script;
    mapString(ctx, scriptKey, &script);
    first.payment_script = script;
    first.type_label = QStringLiteral("credit_card");
    for (int i = 0; i < MarketPaymentType::AttachedFileCount; ++i) {
        // A fresh link for each position, so that a position the file does not fill cannot inherit
        // the link before it.
        HyperLink file;
        mapObject(ctx, QStringLiteral("bank_script_attached_files_%1").arg(i), &file);
        first.script_attached_files[i] = file;
    }
}

// Shows the operation every link of the settings and saves them if a removal matched one. The
// operation's match flag is cleared for this and combined with its earlier value afterwards.
void MarketOptions::applyOperation(ResourceReferenceOperation *operation)
{
    if (!operation)
        return;
    // Only a match among the settings' own links counts for the write-back.
    const bool matchedBefore = operation->hasMatched();
    operation->setMatched(false);
    for (MarketPaymentType &type : custom_scripts)
        type.applyOperation(operation);
    const QString &owner = operation->ownerName();
    for (HyperLink &file : custom_payment_form_script_attached_files)
        operation->visitHyperLink(file, owner);
    operation->visitHyperLink(link_sale_condition, owner);
    const bool matched = operation->hasMatched();
    // If an earlier visit had matched but nothing here does, the flag is true again for the caller
    // while matched stays false, and the settings file is not rewritten.
    operation->setMatched(matchedBefore || matched);
    // A copy's change would be lost anyway: only the shared instance, the
    // one its file holds, is written back.
    if (operation->type() == ResourceReferenceOperation::REMOVE_RESOURCE_REFERENCE && matched
        && this == &sharedOptions())
        save();
}
