#include "core/language/languagesupport.h"

#include "core/language/countrymessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QMutexLocker>
#include <QPointer>
#include <QTranslator>

namespace {

// Read from worker threads (generation, size texts), written by the GUI thread.
QMutex &languageMutex()
{
    static QMutex mutex;
    return mutex;
}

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

QHash<QString, TranslatorList> &translatorTable()
{
    static QHash<QString, TranslatorList> table;
    return table;
}

struct CountryRow
{
    const char *code;
    const char *englishName;
    const char *frenchName;
};

// Country codes (ISO 3166-1 alpha-2, with Corsica as a country of its own
// for shipping) and their usual short names. No name holds a quote.
const CountryRow countryRows[] = {
    {"AD", "Andorra", "Andorre"},
    {"AE", "United Arab Emirates", "Emirats arabes unis"},
    {"AF", "Afghanistan", "Afghanistan"},
    {"AG", "Antigua and Barbuda", "Antigua-et-Barbuda"},
    {"AI", "Anguilla", "Anguilla"},
    {"AL", "Albania", "Albanie"},
    {"AM", "Armenia", "Arménie"},
    {"AN", "Netherlands Antilles", "Antilles néerlandaises"},
    {"AO", "Angola", "Angola"},
    {"AQ", "Antarctica", "Antarctique"},
    {"AR", "Argentina", "Argentine"},
    {"AS", "American Samoa", "Samoa américaines"},
    {"AT", "Austria", "Autriche"},
    {"AU", "Australia", "Australie"},
    {"AW", "Aruba", "Aruba"},
    {"AZ", "Azerbaijan", "Azerbaïdjan"},
    {"BA", "Bosnia and Herzegovina", "Bosnie-Herzégovine"},
    {"BB", "Barbados", "Barbade"},
    {"BD", "Bangladesh", "Bangladesh"},
    {"BE", "Belgium", "Belgique"},
    {"BF", "Burkina Faso", "Burkina Faso"},
    {"BG", "Bulgaria", "Bulgarie"},
    {"BH", "Bahrain", "Bahreïn"},
    {"BI", "Burundi", "Burundi"},
    {"BJ", "Benin", "Bénin"},
    {"BL", "Saint-Barthélemy", "Saint-Barthélemy"},
    {"BM", "Bermuda", "Bermudes"},
    {"BN", "Brunei", "Brunéi"},
    {"BO", "Bolivia", "Bolivie"},
    {"BR", "Brazil", "Brésil"},
    {"BS", "The Bahamas", "Bahamas"},
    {"BT", "Bhutan", "Bhoutan"},
    {"BV", "Bouvet Island", "Ile Bouvet"},
    {"BW", "Botswana", "Botswana"},
    {"BY", "Belarus", "Biélorussie"},
    {"BZ", "Belize", "Belize"},
    {"CA", "Canada", "Canada"},
    {"CD", "Congo (Democratic Republic of the)", "République démocratique du Congo"},
    {"CF", "Central African Republic", "République centrafricaine"},
    {"CG", "Congo", "Congo"},
    {"CH", "Switzerland", "Suisse"},
    {"CI", "Côte d Ivoire", "Côte d Ivoire"},
    {"CK", "Cook Islands", "Iles Cook"},
    {"CL", "Chile", "Chili"},
    {"CM", "Cameroon", "Cameroun"},
    {"CN", "China", "Chine"},
    {"CO", "Colombia", "Colombie"},
    {"CR", "Costa Rica", "Costa Rica"},
    {"CU", "Cuba", "Cuba"},
    {"CV", "Cape Verde", "Cap-Vert"},
    {"CX", "Christmas Island", "Ile Christmas"},
    {"CY", "Cyprus", "Chypre"},
    {"CZ", "Czech Republic", "République tchèque"},
    {"DE", "Germany", "Allemagne"},
    {"DJ", "Djibouti", "Djibouti"},
    {"DK", "Denmark", "Danemark"},
    {"DM", "Dominica", "Dominique"},
    {"DO", "Dominican Republic", "République dominicaine"},
    {"DZ", "Algeria", "Algérie"},
    {"EC", "Ecuador", "Equateur"},
    {"EE", "Estonia", "Estonie"},
    {"EG", "Egypt", "Egypte"},
    {"EH", "Western Sahara", "Sahara occidental"},
    {"ER", "Eritrea", "Erythrée"},
    {"ES", "Spain", "Espagne"},
    {"ET", "Ethiopia", "Ethiopie"},
    {"FI", "Finland", "Finlande"},
    {"FJ", "Fiji", "Fidji"},
    {"FK", "Falkland Islands (Islas Malvinas)", "Iles Falkland"},
    {"FM", "Micronesia", "Micronésie"},
    {"FO", "Faroe Islands", "Iles Féroé"},
    {"FR", "France", "France"},
    {"FR_corsica", "Corse (France)", "Corse (France)"},
    {"GA", "Gabon", "Gabon"},
    {"GB", "United Kingdom", "Royaume-Uni"},
    {"GD", "Grenada", "Grenade"},
    {"GE", "Georgia", "Géorgie"},
    {"GF", "French Guiana", "Guyane française"},
    {"GH", "Ghana", "Ghana"},
    {"GI", "Gibraltar", "Gibraltar"},
    {"GL", "Greenland", "Groenland"},
    {"GM", "The Gambia", "Gambie"},
    {"GN", "Guinea", "Guinée"},
    {"GP", "Guadeloupe", "Guadeloupe et Antilles Françaises"},
    {"GQ", "Equatorial Guinea", "Guinée équatoriale"},
    {"GR", "Greece", "Grèce"},
    {"GS", "South Georgia", "Iles Géorgie du Sud et Sandwich"},
    {"GT", "Guatemala", "Guatemala"},
    {"GU", "Guam", "Guam"},
    {"GW", "Guinea-Bissau", "Guinée-Bissau"},
    {"GY", "Guyana", "Guyana"},
    {"HK", "Hong Kong", "Hong Kong"},
    {"HM", "Heard Island and McDonald Islands", "Iles Heard et McDonald"},
    {"HN", "Honduras", "Honduras"},
    {"HR", "Croatia", "Croatie"},
    {"HT", "Haiti", "Haïti"},
    {"HU", "Hungary", "Hongrie"},
    {"ID", "Indonesia", "Indonésie"},
    {"IE", "Ireland", "Irlande"},
    {"IL", "Israel", "Israël"},
    {"IN", "India", "Inde"},
    {"IO", "British Indian Ocean Territory", "Territoire britannique de l Océan Indien"},
    {"IQ", "Iraq", "Irak"},
    {"IR", "Iran", "Iran"},
    {"IS", "Iceland", "Islande"},
    {"IT", "Italy", "Italie"},
    {"JM", "Jamaica", "Jamaïque"},
    {"JO", "Jordan", "Jordanie"},
    {"JP", "Japan", "Japon"},
    {"KE", "Kenya", "Kenya"},
    {"KG", "Kyrgyzstan", "Kirghizistan"},
    {"KH", "Cambodia", "Cambodge"},
    {"KI", "Kiribati", "Kiribati"},
    {"KM", "Comoros", "Comores"},
    {"KN", "Saint Kitts and Nevis", "Saint-Kitts-et-Nevis"},
    {"KP", "North Korea", "Corée du Nord"},
    {"KR", "South Korea", "Corée du Sud"},
    {"KW", "Kuwait", "Koweït"},
    {"KY", "Cayman Islands", "Iles Caïmans"},
    {"KZ", "Kazakhstan", "Kazakhstan"},
    {"LA", "Laos", "Laos"},
    {"LB", "Lebanon", "Liban"},
    {"LC", "Saint Lucia", "Sainte-Lucie"},
    {"LI", "Liechtenstein", "Liechtenstein"},
    {"LK", "Sri Lanka", "Sri Lanka"},
    {"LR", "Liberia", "Libéria"},
    {"LS", "Lesotho", "Lesotho"},
    {"LT", "Lithuania", "Lituanie"},
    {"LU", "Luxembourg", "Luxembourg"},
    {"LV", "Latvia", "Lettonie"},
    {"LY", "Libya", "Libye"},
    {"MA", "Morocco", "Maroc"},
    {"MC", "Monaco", "Monaco"},
    {"MD", "Moldova", "Moldavie"},
    {"MG", "Madagascar", "Madagascar"},
    {"MH", "Marshall Islands", "Iles Marshall"},
    {"MK", "Macedonia (Former Yugoslav Republic of)", "ex-République yougoslave de Macédoine"},
    {"ML", "Mali", "Mali"},
    {"MM", "Myanmar", "Birmanie"},
    {"MN", "Mongolia", "Mongolie"},
    {"MO", "Macau", "Macao"},
    {"MP", "Northern Mariana Islands", "Iles Mariannes du Nord"},
    {"MQ", "Martinique", "Martinique"},
    {"MR", "Mauritania", "Mauritanie"},
    {"MS", "Montserrat", "Montserrat"},
    {"MT", "Malta", "Malte"},
    {"MU", "Mauritius", "Maurice"},
    {"MV", "Maldives", "Maldives"},
    {"MW", "Malawi", "Malawi"},
    {"MX", "Mexico", "Mexique"},
    {"MY", "Malaysia", "Malaisie"},
    {"MZ", "Mozambique", "Mozambique"},
    {"NA", "Namibia", "Namibie"},
    {"NC", "New Caledonia", "Nouvelle-Calédonie"},
    {"NE", "Niger", "Niger"},
    {"NF", "Norfolk Island", "Ile Norfolk"},
    {"NG", "Nigeria", "Nigeria"},
    {"NI", "Nicaragua", "Nicaragua"},
    {"NL", "Netherlands", "Pays-Bas"},
    {"NO", "Norway", "Norvège"},
    {"NP", "Nepal", "Népal"},
    {"NR", "Nauru", "Nauru"},
    {"NU", "Niue", "Niue"},
    {"NZ", "New Zealand", "Nouvelle-Zélande"},
    {"OM", "Oman", "Oman"},
    {"PA", "Panama", "Panama"},
    {"PE", "Peru", "Pérou"},
    {"PF", "French Polynesia", "Polynésie française"},
    {"PG", "Papua New Guinea", "Papouasie-Nouvelle-Guinée"},
    {"PH", "Philippines", "Philippines"},
    {"PK", "Pakistan", "Pakistan"},
    {"PL", "Poland", "Pologne"},
    {"PM", "Saint Pierre and Miquelon", "Saint-Pierre-et-Miquelon"},
    {"PN", "Pitcairn Islands", "Iles Pitcairn"},
    {"PR", "Puerto Rico", "Porto Rico"},
    {"PT", "Portugal", "Portugal"},
    {"PW", "Palau", "Palaos"},
    {"PY", "Paraguay", "Paraguay"},
    {"QA", "Qatar", "Qatar"},
    {"RE", "Réunion", "La Réunion"},
    {"RO", "Romania", "Roumanie"},
    {"RS", "Republic of Serbia", "République de Serbie"},
    {"RU", "Russia", "Russie"},
    {"RW", "Rwanda", "Rwanda"},
    {"SA", "Saudi Arabia", "Arabie saoudite"},
    {"SB", "Solomon Islands", "Iles Salomon"},
    {"SC", "Seychelles", "Seychelles"},
    {"SD", "Sudan", "Soudan"},
    {"SE", "Sweden", "Suède"},
    {"SG", "Singapore", "Singapour"},
    {"SH", "Saint Helena", "Sainte-Hélène"},
    {"SI", "Slovenia", "Slovénie"},
    {"SJ", "Svalbard and Jan Mayen", "Svalbard et Jan Mayen"},
    {"SK", "Slovakia", "Slovaquie"},
    {"SL", "Sierra Leone", "Sierra Leone"},
    {"SM", "San Marino", "Saint-Marin"},
    {"SN", "Senegal", "Sénégal"},
    {"SO", "Somalia", "Somalie"},
    {"SR", "Suriname", "Suriname"},
    {"SV", "El Salvador", "Salvador"},
    {"SY", "Syria", "Syrie"},
    {"SZ", "Swaziland", "Swaziland"},
    {"TC", "Turks and Caicos Islands", "Iles Turques-et-Caïques"},
    {"TD", "Chad", "Tchad"},
    {"TF", "French Southern Territories", "Terres australes françaises"},
    {"TG", "Togo", "Togo"},
    {"TH", "Thailand", "Thaïlande"},
    {"TJ", "Tajikistan", "Tadjikistan"},
    {"TK", "Tokelau", "Tokelau"},
    {"TL", "East Timor", "Timor oriental"},
    {"TM", "Turkmenistan", "Turkménistan"},
    {"TN", "Tunisia", "Tunisie"},
    {"TO", "Tonga", "Tonga"},
    {"TR", "Turkey", "Turquie"},
    {"TT", "Trinidad and Tobago", "Trinité-et-Tobago"},
    {"TV", "Tuvalu", "Tuvalu"},
    {"TW", "Taiwan", "Taïwan"},
    {"TZ", "Tanzania", "Tanzanie"},
    {"UA", "Ukraine", "Ukraine"},
    {"UG", "Uganda", "Ouganda"},
    {"US", "United States", "Etats-Unis"},
    {"UY", "Uruguay", "Uruguay"},
    {"UZ", "Uzbekistan", "Ouzbékistan"},
    {"VA", "Vatican City", "Vatican"},
    {"VC", "Saint Vincent and the Grenadines", "Saint-Vincent-et-les-Grenadines"},
    {"VE", "Venezuela", "Venezuela"},
    {"VG", "British Virgin Islands", "Iles Vierges britanniques"},
    {"VI", "U.S. Virgin Islands", "Iles Vierges des Etats-Unis"},
    {"VN", "Vietnam", "Viêt Nam"},
    {"VU", "Vanuatu", "Vanuatu"},
    {"WF", "Wallis and Futuna", "Wallis-et-Futuna"},
    {"WS", "Samoa", "Samoa"},
    {"YE", "Yemen", "Yémen"},
    {"YT", "Mayotte", "Mayotte"},
    {"ZA", "South Africa", "Afrique du Sud"},
    {"ZM", "Zambia", "Zambie"},
    {"ZW", "Zimbabwe", "Zimbabwe"},
};

struct CountryMaps
{
    CountryMaps()
    {
        for (const CountryRow &row : countryRows) {
            const QString code = QLatin1String(row.code);
            english.insert(code, QString::fromUtf8(row.englishName));
            french.insert(code, QString::fromUtf8(row.frenchName));
        }
    }

    QMap<QString, QString> english;
    QMap<QString, QString> french;
};

// Built once, on first use (a local static, so a generation thread and the
// interface may ask first at the same time); only read afterwards.
const CountryMaps &countryMaps()
{
    static const CountryMaps maps;
    return maps;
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
        QMutexLocker locker(&languageMutex());
        previous = translatorTable().value(currentLanguageCode());
        next = translatorTable().value(code);
        currentLanguageCode() = code;
    }
    if (!QCoreApplication::instance())
        return true;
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
        translatorTable()[code].prepend(translator);
    }
    return true;
}

bool LanguageSupport::reloadTranslators(const QStringList &prefixes, const QStringList &folders)
{
    QHash<QString, TranslatorList> dropped;
    {
        QMutexLocker locker(&languageMutex());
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
        const auto found = table.constFind(code);
        translators = found != table.constEnd() && !found->isEmpty()
                          ? *found
                          : table.value(defaultLanguageCode());
    }
    for (const QPointer<QTranslator> &translator : qAsConst(translators)) {
        if (!translator)
            continue;
        const QString text = translator->translate(context, sourceText);
        if (!text.isEmpty())
            return text;
    }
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
    const CountryMaps &maps = countryMaps();
    return language == QLatin1String("fr") ? maps.french : maps.english;
}

QString LanguageSupport::countryName(const QString &code, const QString &language)
{
    const CountryMaps &maps = countryMaps();
    const QMap<QString, QString> &names =
        language == QLatin1String("fr") ? maps.french : maps.english;
    const auto found = names.constFind(code);
    if (found != names.constEnd())
        return *found;
    return maps.english.value(code, code);
}

QStringList LanguageSupport::countryCodes()
{
    return countryMaps().english.keys();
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
    const QByteArray sourceText = key.toUtf8();
    const QString translated =
        translateIn(CountryMessages::staticMetaObject.className(), sourceText.constData(), language);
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
    const QList<QLocale::Country> countries = QLocale::countriesForLanguage(locale.language());
    for (QLocale::Country country : countries) {
        const QString name = QLocale(locale.language(), country).name();
        const int separator = name.indexOf(QLatin1Char('_'));
        const QString part = separator < 0 ? QString() : name.mid(separator + 1).toLower();
        const QImage resource(countryFlagPath(part));
        if (!part.isEmpty() && !resource.isNull())
            return resource;
    }
    const QStringList parts = locale.name().split(QLatin1Char('_'), Qt::SkipEmptyParts);
    return countryFlag(parts.value(1));
}

QImage LanguageSupport::languageFlag(const QString &code)
{
    if (code.toLower() == QLatin1String("ty"))
        return countryFlag(QStringLiteral("PF"));
    return localeFlag(QLocale(code));
}
