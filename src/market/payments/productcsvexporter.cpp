/*
 * Turns stock rows into semicolon-separated lines and writes them to a file. exportToFile()
 * decides how many lines a product gets, rowValues() maps each one to a sparse set of numbered
 * columns, and csvLine() fills the gaps with empty cells and encodes the result. A declination is
 * an index into the product's custom prices: the part of that entry before "=" is a key of value
 * numbers, used to find the option texts and the matching stock line. The category is kept in a
 * member during the export because rowValues() reads it.
 */
#include "market/payments/productcsvexporter.h"

#include "model/market/marketitem.h"
#include "model/market/marketstockentry.h"
#include "core/foundation/storedfilewriter.h"

#include <QDebug>

namespace {

const int ColumnCount = 33;

// The position of a name is its column number, and the Column values below count on it: inserting
// or moving a name means renumbering them.
const char *const ColumnNames[ColumnCount] = {
    "Id", "Active", "Name", "Categories", "Price Tax Exclude", "Tax Rule Id", "Wholesale Price",
    "On Sale", "Discount Amount", "Discount Percent", "Discount From", "Discount To",
    "Reference", "Supplier Reference", "Supplier", "Manufacturer", "EAN13", "UPC", "Eco Tax",
    "Weight", "Quantity", "Short Description", "Description", "Tags", "Meta Title",
    "Meta Keywords", "Meta Description", "URL Rewritten", "Text When In Stock",
    "Text If Back Order Allowed", "Image URLs", "Feature", "Only Available Online"};

// Only the columns that rowValues() fills are listed; the others come out as empty cells.
enum Column {
    NameColumn = 2,
    CategoriesColumn = 3,
    PriceColumn = 4,
    ReferenceColumn = 12,
    WeightColumn = 19,
    QuantityColumn = 20,
    ShortDescriptionColumn = 21,
    DescriptionColumn = 22,
    MetaTitleColumn = 24,
    MetaDescriptionColumn = 26,
    ImageUrlsColumn = 30,
    FeatureColumn = 31,
};

QString textCell(const QString &value)
{
    QString text = value;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too.
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    // Trimming comes before the look at the first character, so "  =A1" is seen as starting with
    // "=" and is written as "'=A1" inside its quotes.
    text = text.trimmed();
    if (text.isEmpty())
        return QString();
    // A spreadsheet opening the file would run a cell starting like a
    // formula.
    const QChar first = text.at(0);
    if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
        || first == QLatin1Char('@'))
        text.prepend(QLatin1Char('\''));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Formats by the stored type, so callers must insert a number as a number. A quantity of -1 held
// as an integer is written as -1, while the text "-1" would be quoted and get the leading
// apostrophe.
QString cell(const QVariant &value)
{
    switch (value.userType()) {
    // A column absent from the map arrives as an invalid variant and becomes an empty cell.
    case QMetaType::UnknownType:
        return QString();
    case QMetaType::QString:
        return textCell(value.toString());
    case QMetaType::QStringList:
        return textCell(value.toStringList().join(QLatin1String(", ")));
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // QString::number() ignores the locale: the decimal sign is a point on every system.
        return QString::number(value.toDouble(), 'g', 6);
    default:
        // A type not handled above, such as bool, is logged and leaves an empty cell, so the
        // columns after it keep their places.
        if (!value.isNull())
            qDebug().nospace() << "Unhandled variant: " << value.typeName() << ' ' << value;
        return QString();
    }
}

// Entry d of the product's custom prices; empty for -1 or beyond the list.
QString customPriceEntry(const MarketStockEntry &row, int declination)
{
    if (declination < 0)
        return QString();
    return row.value(MarketStockEntry::CustomPricesRole).toStringList().value(declination);
}

// The combination key of entry d split at "/"; empty when the product has
// no option lists or the entry is empty.
QStringList declinationKey(const MarketStockEntry &row, int declination)
{
    const QString entry = customPriceEntry(row, declination);
    if (entry.isEmpty() || !row.value(MarketStockEntry::HasOptionsRole).toBool())
        return QStringList();
    // "1/0/-1=19.90" gives the parts "1", "0" and "-1".
    return entry.section(QLatin1Char('='), 0, 0).split(QLatin1Char('/'));
}

// The value of each option that key selects; empty for an option it
// selects nothing of.
QStringList selectedValues(const MarketStockEntry &row, const QStringList &key)
{
    // The result has one text per option, empty ones included, so a caller can use the option
    // number as index. A part of -1 lies outside its list and gives an empty text.
    const QStringList *lists[3] = {&row.mTexts.options_0, &row.mTexts.options_1,
                                   &row.mTexts.options_2};
    QStringList values;
    for (int n = 0; n < 3; ++n)
        values.append(lists[n]->value(key.value(n).toInt(), QString()));
    return values;
}

// The combination a key names, for comparing keys written apart.
QVector<int> keyNumbers(const QString &key)
{
    QVector<int> numbers;
    for (const QString &part : key.split(QLatin1Char('/')))
        numbers.append(part.trimmed().toInt());
    return numbers;
}

} // namespace

QString ProductCsvExporter::columnName(int column)
{
    if (column < 0 || column >= ColumnCount)
        return QString();
    return QLatin1String(ColumnNames[column]);
}

QByteArray ProductCsvExporter::csvLine(const QMap<int, QVariant> &values)
{
    // Walks the column numbers and not the map, so each line has 33 cells and a key outside 0 to
    // 32 is ignored.
    QStringList cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(cell(values.value(column)));
    return (cells.join(QLatin1Char(';')) + QLatin1Char('\n')).toUtf8();
}

QByteArray ProductCsvExporter::headerLine()
{
    QMap<int, QVariant> names;
    // Passing through csvLine() quotes the names like any other text and keeps header and data in
    // the same format.
    for (int column = 0; column < ColumnCount; ++column)
        names.insert(column, columnName(column));
    return csvLine(names);
}

qint64 ProductCsvExporter::stockQuantity(const MarketStockEntry &row, int declination)
{
    if (!row.value(MarketStockEntry::ManagedStockRole).toBool())
        return -1;
    const QStringList key = declinationKey(row, declination);
    // An empty key means the product itself, whose stock text is read as one plain number; text
    // that is not one gives 0.
    if (key.isEmpty())
        return row.mItem ? row.mItem->info_quantity.toLongLong() : 0;
    // The line with the same combination, wherever it stands in the text.
    const QVector<int> wanted = keyNumbers(key.join(QLatin1Char('/')));
    const QStringList lines =
        row.value(MarketStockEntry::StockTextRole).toString().split(MarketItem::stockSeparator());
    for (const QString &line : lines) {
        // A line without "=" carries no combination and cannot match a key.
        if (!line.contains(QLatin1Char('=')))
            continue;
        // The first match wins. For the key "0/1/-1", the line "0/1/-1=4" gives 4.
        if (keyNumbers(line.section(QLatin1Char('='), 0, 0)) == wanted)
            return line.section(QLatin1Char('='), 1, 1).toLongLong();
    }
    return 0;
}

QString ProductCsvExporter::declinationText(const MarketStockEntry &row, int declination)
{
    const QStringList key = declinationKey(row, declination);
    if (key.isEmpty())
        return QString();
    QStringList values = selectedValues(row, key);
    // Dropped here so that an unselected option leaves no stray comma: "Red", "" and "XL" give
    // "Red, XL".
    values.removeAll(QString());
    return values.join(QLatin1String(", "));
}

QString ProductCsvExporter::featureText(const MarketStockEntry &row, int declination)
{
    const QStringList key = declinationKey(row, declination);
    if (key.isEmpty())
        return QString();
    const QStringList values = selectedValues(row, key);
    const QString titles[3] = {row.mTexts.options_0_title, row.mTexts.options_1_title,
                               row.mTexts.options_2_title};
    QStringList parts;
    for (int n = 0; n < 3; ++n) {
        // The last number is the option's own, not its place in the result: when option 0 is
        // skipped, option 1 still ends in ":1".
        if (!titles[n].isEmpty() && !values.at(n).isEmpty())
            parts.append(QStringLiteral("%1:%2:%3").arg(titles[n], values.at(n)).arg(n));
    }
    return parts.join(QLatin1String(", "));
}

QMap<int, QVariant> ProductCsvExporter::rowValues(const MarketStockEntry &row,
                                                  int declination) const
{
    const QString declinationName = declination < 0 ? QString()
                                                     : declinationText(row, declination);
    // The space belongs to the suffix, so a product without declination keeps its bare title,
    // while others become "T-shirt Red, XL".
    const QString suffix =
        declinationName.isEmpty() ? QString() : QLatin1Char(' ') + declinationName;
    const QString name = row.value(MarketStockEntry::TitleRole).toString() + suffix;
    const QString subTitle = row.value(MarketStockEntry::SubTitleRole).toString();

    QMap<int, QVariant> values;
    values.insert(NameColumn, name);
    values.insert(CategoriesColumn,
                  mCategory.isEmpty() ? QStringLiteral("Quillora") : mCategory);
    // Converted to double so that cell() writes a bare number; a string would be quoted. The
    // weight is handled the same way.
    values.insert(PriceColumn, row.value(MarketStockEntry::PriceRole).toDouble());
    values.insert(ReferenceColumn, row.value(MarketStockEntry::CodeProductRole).toString());
    values.insert(WeightColumn, row.value(MarketStockEntry::WeightRole).toDouble());
    values.insert(QuantityColumn, stockQuantity(row, declination));
    values.insert(ShortDescriptionColumn, subTitle);
    values.insert(DescriptionColumn, row.value(MarketStockEntry::DescriptionRole).toString());
    values.insert(MetaTitleColumn, name);
    values.insert(MetaDescriptionColumn, subTitle);
    // Stays a list here; cell() joins the addresses with ", " into one quoted text.
    values.insert(ImageUrlsColumn, row.value(MarketStockEntry::ImageUrlsRole).toStringList());
    values.insert(FeatureColumn, declination < 0 ? QString() : featureText(row, declination));
    return values;
}

bool ProductCsvExporter::exportToFile(const QVector<MarketStockEntry> &rows,
                                      bool withDeclinations, const QString &category,
                                      const QString &fileName)
{
    mError.clear();
    mCategory = category;
    // Checked before the file is opened, so an empty selection leaves an existing file as it was.
    if (rows.isEmpty()) {
        mError = QStringLiteral("Can't export empty list");
        return false;
    }
    // The file is replaced only once it is whole: a failed export leaves
    // no half-written catalogue behind.
    StoredFileWriter file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        mError = file.errorString();
        return false;
    }
    // A short write counts as a failure like an error does. The caller has to stop on false, as
    // writing has been cancelled by then.
    auto write = [&file, this](const QByteArray &line) {
        if (file.write(line) == line.size())
            return true;
        mError = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!write(headerLine()))
        return false;
    for (const MarketStockEntry &row : rows) {
        const int declinations =
            row.value(MarketStockEntry::CustomPricesRole).toStringList().size();
        // Both conditions are needed: custom prices without option lists give no key, and every
        // line would repeat the plain product. With declinations asked, a product with 3 entries
        // and one without options give 4 lines after the header; without them, 2.
        if (withDeclinations && declinations > 0
            && row.value(MarketStockEntry::HasOptionsRole).toBool()) {
            for (int d = 0; d < declinations; ++d) {
                if (!write(csvLine(rowValues(row, d))))
                    return false;
            }
        } else if (!write(csvLine(rowValues(row, -1)))) {
            return false;
        }
    }
    // Writing can still fail at this last step, so success is reported only after it.
    if (!file.commit()) {
        mError = file.errorString();
        return false;
    }
    return true;
}
