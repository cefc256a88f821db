#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class PrestaShopSynchronizer;

// The products a shop products component lists, one row each, shown with
// the name and thumbnail the synchroniser holds for the model's language.
// The model keeps ids only and asks the synchroniser on every look-up, so
// rows fill in by themselves as the shop's replies and pictures arrive.
class PrestaShopProductModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // A product of the shop, known by its id.
    class Product
    {
    public:
        using List = QList<Product>;

        Product() = default;
        explicit Product(int id)
            : mId(id)
        {
        }
        virtual ~Product() = default;
        Product(const Product &) = default;
        Product &operator=(const Product &) = default;

        virtual int id() const { return mId; }

        bool operator==(const Product &other) const { return id() == other.id(); }
        bool operator!=(const Product &other) const { return !(*this == other); }

    protected:
        int mId = -1;
    };

    // What the synchroniser holds of a product in one language; the
    // synchroniser calls it ProductInfo. It is defined here because the
    // synchroniser's own declarations need Product complete.
    class ProductDetails : public Product
    {
    public:
        ProductDetails() = default;
        ProductDetails(int id, const QString &name, const QString &url);
        ~ProductDetails() override;

        // A map of "id", "name" and "url", the form of the disk cache.
        virtual QVariant toVariant() const;
        // Ignores anything but a map; a missing key gives 0 or a null text.
        virtual void fromVariant(const QVariant &value);

        QString name;
        QString url; // of the product's picture
    };

    explicit PrestaShopProductModel(QObject *parent = nullptr);
    ~PrestaShopProductModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Setting one does not refresh the views by itself.
    void setSynchronizer(PrestaShopSynchronizer *synchronizer);
    PrestaShopSynchronizer *synchronizer() const;

    void setLanguage(const QString &language);
    QString language() const;

    Product::List products() const;
    // The product of the index's row; id -1 outside the list.
    Product product(const QModelIndex &index) const;
    Product::List productsAt(const QModelIndexList &indexes) const;
    // The first row holding that id; invalid when none does.
    QModelIndex index(const Product &product, int column) const;
    using QAbstractTableModel::index;

    void setProducts(const Product::List &products);
    // Skips every id listed before the call.
    void append(const Product::List &products);
    void append(const Product &product);
    void clear();

    // Each moves the rows by one; rows that would leave the list stay.
    void moveUp(const QModelIndexList &indexes);
    void moveUp(const QModelIndex &index);
    void moveDown(const QModelIndexList &indexes);
    void moveDown(const QModelIndex &index);
    // Rows outside the list are skipped.
    void remove(const QModelIndexList &indexes);
    void remove(const QModelIndex &index);

    static QStringList toStringList(const Product::List &products);
    // A text that is no number gives the id 0.
    static Product::List fromStringList(const QStringList &ids);

signals:
    // The list's content or order changed.
    void changed();

public slots:
    // Has the views fetch names and pictures again.
    void updateData();

private:
    enum class Direction { Up, Down };
    void move(const QModelIndexList &indexes, Direction direction);
    void emitAllDataChanged();

    QPointer<PrestaShopSynchronizer> mSynchronizer;
    QString mLanguage;
    Product::List mProducts;
};

Q_DECLARE_METATYPE(PrestaShopProductModel::Product)
Q_DECLARE_METATYPE(PrestaShopProductModel::Product::List)
