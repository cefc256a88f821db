#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

class MarketStockEntry;

// Writes market products as a CSV file in the columns of a shop's product
// import: a header line, then one line per product or, when asked, one line
// per combination of option values that the product lists in its custom
// prices. Cells are separated by ";", lines end in "\n", texts are quoted
// with their quotes doubled, and a text that a spreadsheet would take for a
// formula gets a leading "'". Made for one export.
class ProductCsvExporter
{
public:
    ProductCsvExporter() = default;

    // Writes rows to fileName, replacing it only once the whole file is
    // written; false with errorString() set otherwise. An empty category
    // gives "Quillora". Every row must have its product.
    bool exportToFile(const QVector<MarketStockEntry> &rows, bool withDeclinations,
                      const QString &category, const QString &fileName);
    QString errorString() const { return mError; }

    // The header text of columns 0 to 32; null for any other column.
    static QString columnName(int column);
    static QByteArray headerLine();
    // The encoded line of a map from column to value.
    static QByteArray csvLine(const QMap<int, QVariant> &values);
    // The filled columns of the line of row for declination index
    // declination, -1 for the product itself.
    QMap<int, QVariant> rowValues(const MarketStockEntry &row, int declination) const;

    // -1 without stock management; a declination's quantity is that of the
    // stock line with the same combination key, 0 when there is none.
    static qint64 stockQuantity(const MarketStockEntry &row, int declination);
    // The selected option values, "Red, XL"; empty for the product itself.
    static QString declinationText(const MarketStockEntry &row, int declination);
    // "Colour:Red:0, Size:XL:1"; empty for the product itself.
    static QString featureText(const MarketStockEntry &row, int declination);

private:
    QString mError;
    QString mCategory;
};
