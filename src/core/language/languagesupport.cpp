/*
 * Keeps the interface languages and their translators for the whole process and answers lookups of
 * texts, country names, locales and flags. Translators are first loaded into a table by language;
 * setCurrentLanguage then installs one language's list in the application, while translateIn asks
 * the table directly and needs no installation. One mutex guards this state and is held just long
 * enough to copy or change it, so translators run outside it. Country names come from separate
 * resource tables, cached under their own mutex. After reloadTranslators, setCurrentLanguage has
 * to run again before installed translations return.
 */
#include "core/language/languagesupport.h"

#include "core/language/countrymessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QMutexLocker>
#include <QPointer>
#include <QTranslator>

#include <memory>

namespace {

// Read from worker threads (generation, size texts), written by the GUI thread.
QMutex &languageMutex()
{
    // Not recursive: code that holds it must use the plain accessors below, since
    // currentLanguage() and availableLanguages() lock it themselves and would deadlock.
    static QMutex mutex;
    return mutex;
}

// Returns a reference into shared state, as do the next three accessors: hold languageMutex() for
// as long as the reference is used.
QString &currentLanguageCode()
{
    static QString code;
    return code;
}

QString &defaultLanguageCode()
{
    static QString code = QStringLiteral("en");
    return code;
}

QStringList &availableLanguageCodes()
{
    static QStringList codes;
    return codes;
}

// Every loaded translator by language, the latest loaded first. The
// application object owns the translators.
using TranslatorList = QList<QPointer<QTranslator>>;

// The pointers are QPointers because the application deletes its translators when it goes; they
// then read as null, so users test each one.
QHash<QString, TranslatorList> &translatorTable()
{
    static QHash<QString, TranslatorList> table;
    return table;
}

// The names of the countries in one language, in code order: the
// resource ":/country_names/<language>.tsv" the build writes from
// Debian's iso-codes, one "CODE<tab>Name" line each.
struct CountryTable
{
    QStringList codes;
    QMap<QString, QString> names;
};

// Returns null when the language has no table, which tells countryTable to try its next fallback.
// An empty file still gives a table, with no entries.
std::shared_ptr<const CountryTable> readCountryTable(const QString &language)
{
    QFile file(QStringLiteral(":/country_names/%1.tsv").arg(language));
    // The language becomes part of a resource path, so a code with "/" is refused: it would point
    // into another folder.
    if (language.isEmpty() || language.contains(QLatin1Char('/')) || !file.open(QIODevice::ReadOnly))
        return nullptr;
    auto table = std::make_shared<CountryTable>();
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int tab = line.indexOf('\t');
        // Skips lines without a tab, such as the empty one after the last line feed, and lines
        // without a code. "FR<tab>France" has its tab at 2 and gives "FR" and "France".
        if (tab <= 0)
            continue;
        const QString code = QString::fromLatin1(line.left(tab));
        table->codes.append(code);
        table->names.insert(code, QString::fromUtf8(line.mid(tab + 1)));
    }
    return table;
}

// The table of language (its own, else its base language's before "_"),
// else the English one. Each table is read once, on first use (a
// generation thread and the interface may ask at the same time), and
// only read afterwards.
std::shared_ptr<const CountryTable> countryTable(const QString &language)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const CountryTable>> tables;
    // Held during the reading too, so two threads asking for the same language don't both read it.
    // The shared pointer stays valid after the lock is released.
    const QMutexLocker locker(&mutex);
    const auto found = tables.constFind(language);
    if (found != tables.constEnd())
        return *found;
    std::shared_ptr<const CountryTable> table = readCountryTable(language);
    // "pt_BR" tries "pt_BR", then "pt", then "en".
    const int separator = language.indexOf(QLatin1Char('_'));
    if (!table && separator > 0)
        table = readCountryTable(language.left(separator));
    if (!table && language != QLatin1String("en"))
        table = readCountryTable(QStringLiteral("en"));
    // An empty table stands in when even English is missing, so callers may use the result without
    // a null test.
    if (!table)
        table = std::make_shared<CountryTable>();
    // Stored under the language asked for, even when the table is a fallback, so the search for it
    // runs once.
    tables.insert(language, table);
    return table;
}

} // namespace

QString LanguageSupport::currentLanguage()
{
    QMutexLocker locker(&languageMutex());
    return currentLanguageCode();
}

bool LanguageSupport::setCurrentLanguage(const QString &code)
{
    TranslatorList previous;
    TranslatorList next;
    {
        // The lists are copied under the lock and used after it. Installing a translator sends a
        // language change event, and a handler calling currentLanguage() would deadlock if the
        // lock were still held.
        QMutexLocker locker(&languageMutex());
        previous = translatorTable().value(currentLanguageCode());
        next = translatorTable().value(code);
        currentLanguageCode() = code;
    }
    // The code is already current at this point; without an application there is just nothing to
    // install into.
    if (!QCoreApplication::instance())
        return true;
    // When code is already current, both lists are the same and are taken out and put back. That
    // is how translators loaded since the last switch get installed.
    for (const QPointer<QTranslator> &translator : qAsConst(previous)) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    // The application asks the translator installed last first. Installing
    // in the table's order (latest loaded first) lets the earliest loaded
    // file answer first: the application's own "app_" texts win over the
    // toolkit's and the generated pages' files.
    for (const QPointer<QTranslator> &translator : qAsConst(next)) {
        if (translator)
            QCoreApplication::installTranslator(translator);
    }
    return true;
}

QString LanguageSupport::systemLanguage()
{
    // The C locale's name has no "_" and so counts as English.
    const QString name = QLocale::system().name().toLower();
    const int separator = name.indexOf(QLatin1Char('_'));
    return separator < 0 ? QStringLiteral("en") : name.left(separator);
}

void LanguageSupport::setDefaultLanguage(const QString &code)
{
    QMutexLocker locker(&languageMutex());
    defaultLanguageCode() = code;
}

QStringList LanguageSupport::availableLanguages()
{
    QMutexLocker locker(&languageMutex());
    return availableLanguageCodes();
}

void LanguageSupport::setAvailableLanguages(const QStringList &codes)
{
    QMutexLocker locker(&languageMutex());
    availableLanguageCodes() = codes;
}

bool LanguageSupport::loadTranslators(const QString &prefix, const QStringList &codes,
                                      const QStringList &folders)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    const QStringList languages = codes.isEmpty() ? availableLanguages() : codes;
    for (const QString &code : languages) {
        const QString fileName = prefix + code + QStringLiteral(".qm");
        QString path;
        for (const QString &folder : folders) {
            // Only the first existing file is tried. If it can't be loaded, the language gets no
            // translator for this prefix, and later folders aren't searched.
            if (QFileInfo::exists(folder + fileName)) {
                path = folder + fileName;
                break;
            }
        }
        if (path.isEmpty())
            continue;
        auto *translator = new QTranslator(application);
        translator->setObjectName(path);
        if (!translator->load(path)) {
            delete translator;
            continue;
        }
        QMutexLocker locker(&languageMutex());
        // Prepending sets the precedence: loading A and then B gives the list B, A.
        // setCurrentLanguage installs B first and A last, so the application asks A first, while
        // translateIn walks from the front and asks B first.
        translatorTable()[code].prepend(translator);
    }
    return true;
}

// Call this while no other thread is translating, because translateIn uses its copied pointers
// outside the lock. The current, default and available languages are kept.
bool LanguageSupport::reloadTranslators(const QStringList &prefixes, const QStringList &folders)
{
    QHash<QString, TranslatorList> dropped;
    {
        QMutexLocker locker(&languageMutex());
        // Swapping empties the table in one step, so a lookup that starts now no longer finds the
        // translators about to be deleted.
        dropped.swap(translatorTable());
    }
    for (const TranslatorList &list : qAsConst(dropped)) {
        for (const QPointer<QTranslator> &translator : list) {
            if (translator) {
                QCoreApplication::removeTranslator(translator);
                delete translator.data();
            }
        }
    }
    // The empty code list selects the available languages. The order of prefixes matters: once
    // installed, the file of the first prefix answers first.
    for (const QString &prefix : prefixes)
        loadTranslators(prefix, QStringList(), folders);
    return true;
}

QStringList LanguageSupport::findTranslationLanguages(const QString &folder, const QString &prefix)
{
    QStringList codes;
    // The listing's default filter and order (by name, ignoring case).
    const QStringList names = QDir(folder).entryList(QStringList(prefix + QStringLiteral("*.qm")));
    for (const QString &name : names) {
        // With the prefix "app_", "app_pt_BR.qm" leaves "pt_BR.qm" and gives "pt_BR".
        const QString rest = name.mid(prefix.size());
        const int dot = rest.indexOf(QLatin1Char('.'));
        codes.append(dot < 0 ? rest : rest.left(dot));
    }
    return codes;
}

QString LanguageSupport::translate(const char *context, const char *sourceText)
{
    return QCoreApplication::translate(context, sourceText);
}

QString LanguageSupport::translateIn(const char *context, const char *sourceText,
                                     const QString &code)
{
    if (!sourceText)
        return QString();
    TranslatorList translators;
    {
        QMutexLocker locker(&languageMutex());
        const QHash<QString, TranslatorList> &table = translatorTable();
        // The default language steps in only for a language without any translators. One that has
        // translators but lacks this text goes on to English below.
        const auto found = table.constFind(code);
        translators = found != table.constEnd() && !found->isEmpty()
                          ? *found
                          : table.value(defaultLanguageCode());
    }
    for (const QPointer<QTranslator> &translator : qAsConst(translators)) {
        if (!translator)
            continue;
        const QString text = translator->translate(context, sourceText);
        // An empty result means this file doesn't hold the text, so the next one is asked.
        if (!text.isEmpty())
            return text;
    }
    // Ends the recursion: a text missing in "fr" is looked up once more as "en", and if that fails
    // too the source text itself is returned.
    if (code == QLatin1String("en"))
        return QString::fromUtf8(sourceText);
    return translateIn(context, sourceText, QStringLiteral("en"));
}

bool LanguageSupport::hasOwnTranslation(const char *context, const char *sourceText,
                                        const QString &code)
{
    if (!sourceText)
        return false;
    TranslatorList translators;
    {
        QMutexLocker locker(&languageMutex());
        // No fallback is taken here, unlike in translateIn, whose result doesn't show which
        // language supplied it.
        translators = translatorTable().value(code);
    }
    for (const QPointer<QTranslator> &translator : qAsConst(translators)) {
        if (translator && !translator->translate(context, sourceText).isEmpty())
            return true;
    }
    return false;
}

QMap<QString, QString> LanguageSupport::countries(const QString &language)
{
    // Starts from the English names and overwrites them, so a country the language's table lacks
    // keeps its English name.
    QMap<QString, QString> names = countryTable(QStringLiteral("en"))->names;
    const std::shared_ptr<const CountryTable> own = countryTable(language);
    for (auto it = own->names.cbegin(); it != own->names.cend(); ++it)
        names.insert(it.key(), it.value());
    return names;
}

QString LanguageSupport::countryName(const QString &code, const QString &language)
{
    const QString own = countryTable(language)->names.value(code);
    if (!own.isEmpty())
        return own;
    // The second argument is the default, so an unknown code comes back as its own name.
    return countryTable(QStringLiteral("en"))->names.value(code, code);
}

QStringList LanguageSupport::countryCodes()
{
    return countryTable(QStringLiteral("en"))->codes;
}

QLocale LanguageSupport::languageLocale(const QString &code)
{
    const QLocale locale(code);
    // QLocale turns a code it doesn't know into the C locale, which is tested here before
    // countries are searched.
    if (code.trimmed().isEmpty() || locale.language() == QLocale::C)
        return QLocale::c();
    // A code that names its country keeps it.
    if (code.contains(QLatin1Char('_')) || code.contains(QLatin1Char('-')))
        return locale;
    // For "pt" this is "PT". The loop builds the locale of each country where Portuguese is spoken
    // and stops at "pt_PT", whose second part matches. "en" gives "EN", which matches no country,
    // so the locale QLocale chose is returned.
    const QString own = code.trimmed().toUpper();
    for (QLocale::Country country : QLocale::countriesForLanguage(locale.language())) {
        const QLocale candidate(locale.language(), country);
        const QStringList parts = candidate.name().split(QLatin1Char('_'));
        // The language is compared as well, because QLocale may fall back to another locale for a
        // pair it has no data for.
        if (candidate.language() == locale.language() && parts.value(1) == own)
            return candidate;
    }
    return locale;
}

QList<QLocale::Country> LanguageSupport::europeanUnionCountries()
{
    return {QLocale::Germany,     QLocale::Austria,        QLocale::Belgium,
            QLocale::Bulgaria,    QLocale::Cyprus,         QLocale::Denmark,
            QLocale::Spain,       QLocale::Estonia,        QLocale::Finland,
            QLocale::France,      QLocale::Greece,         QLocale::Hungary,
            QLocale::Ireland,     QLocale::Italy,          QLocale::Latvia,
            QLocale::Lithuania,   QLocale::Luxembourg,     QLocale::Malta,
            QLocale::Netherlands, QLocale::Poland,         QLocale::Portugal,
            QLocale::Romania,     QLocale::UnitedKingdom,  QLocale::Slovakia,
            QLocale::Slovenia,    QLocale::Sweden,         QLocale::CzechRepublic};
}

QString LanguageSupport::languageName(const QString &code, const QString &interfaceLanguage)
{
    if (code.isEmpty())
        return QString();
    const QString language = interfaceLanguage.isEmpty() ? currentLanguage() : interfaceLanguage;
    const QString key = code + QStringLiteral("_language");
    // Keeps the bytes alive for the call below, which receives a bare pointer to them.
    const QByteArray sourceText = key.toUtf8();
    const QString translated =
        translateIn(CountryMessages::staticMetaObject.className(), sourceText.constData(), language);
    // translateIn hands back the source text when it finds nothing, so a result equal to the key,
    // such as "fr_language", means there is no translation.
    if (!translated.isEmpty() && translated != key)
        return translated;
    const QLocale locale(code);
    if (locale.language() != QLocale::C)
        return QLocale::languageToString(locale.language());
    return code.toUpper();
}

QString LanguageSupport::translatedCountryName(const QString &code, const QString &language)
{
    if (code.isEmpty())
        return QString();
    const char *context = CountryMessages::staticMetaObject.className();
    const QString key = code + QStringLiteral("_country");
    const QByteArray sourceText = key.toUtf8();
    const QString translated = language.isEmpty()
                                   ? translate(context, sourceText.constData())
                                   : translateIn(context, sourceText.constData(), language);
    if (!translated.isEmpty() && translated != key)
        return translated;
    // Needed mainly for an empty language: translate() asks the installed translators alone and
    // has no English step, whereas translateIn has already tried English.
    const QString english = translateIn(context, sourceText.constData(), QStringLiteral("en"));
    if (!english.isEmpty() && english != key)
        return english;
    return code;
}

QString LanguageSupport::countryFlagPath(const QString &code)
{
    return QStringLiteral(":/country_flags/%1.png").arg(code.toLower());
}

QImage LanguageSupport::countryFlag(const QString &code)
{
    const QImage resource(countryFlagPath(code));
    if (!resource.isNull())
        return resource;

    // Without a flag resource, a 32 by 32 image is drawn: a disc of 60 % opaque white with a black
    // outline and the code centred in it. An empty code leaves the disc blank. Drawing text needs
    // a running QGuiApplication.
    QImage flag(32, 32, QImage::Format_ARGB32_Premultiplied);
    flag.fill(Qt::transparent);
    QPainter painter(&flag);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(22);
    painter.setFont(font);
    QColor disc(Qt::white);
    disc.setAlphaF(0.6);
    painter.setBrush(disc);
    painter.setPen(Qt::black);
    painter.drawEllipse(QRect(0, 0, 32, 32));
    painter.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter | Qt::TextWordWrap, code);
    return flag;
}

QImage LanguageSupport::localeFlag(const QLocale &locale)
{
    // The countries come in the locale database's order, and the locale's own country gets no
    // preference in this loop. It is used after the loop, when none of them has a flag resource.
    const QList<QLocale::Country> countries = QLocale::countriesForLanguage(locale.language());
    for (QLocale::Country country : countries) {
        const QString name = QLocale(locale.language(), country).name();
        const int separator = name.indexOf(QLatin1Char('_'));
        // "fr_FR" gives "fr", the name of the flag's file.
        const QString part = separator < 0 ? QString() : name.mid(separator + 1).toLower();
        const QImage resource(countryFlagPath(part));
        if (!part.isEmpty() && !resource.isNull())
            return resource;
    }
    const QStringList parts = locale.name().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // A name without a country part gives an empty code here, and so the blank disc.
    return countryFlag(parts.value(1));
}

QImage LanguageSupport::languageFlag(const QString &code)
{
    // This language skips the locale lookup and takes the flag of "PF" directly; the comparison
    // ignores case.
    if (code.toLower() == QLatin1String("ty"))
        return countryFlag(QStringLiteral("PF"));
    return localeFlag(QLocale(code));
}
