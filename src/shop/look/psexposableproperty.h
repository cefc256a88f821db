#pragma once

#include "core/serialization/xmlmapping.h"

#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

// One named, typed style value of a shop component (the background colour of
// the cart, the picture of a buy button, ...). The type decides how the value
// is held, stored, shown and turned into CSS; the editor option configures
// the value's editor and is never stored. Handled by value.
//
// Component indexes: 0 cart, 1 account, 2 currency, 3 product.
class PSExposableProperty : public XmlMapping
{
public:
    enum Type {
        TypeInvalid = 0,
        TypeInt = 1,
        TypeReal = 2,
        TypeLongLong = 3,
        TypeULongLong = 4,
        TypeColor = 5,
        TypeStyles = 6,
        TypeString = 7,
        TypeChoice = 8,
        TypeFont = 9,
        TypeImage = 10,
    };

    enum Style {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Overline = 8,
        LineThrough = 16,
    };
    Q_DECLARE_FLAGS(Styles, Style)

    // (minimum, maximum) of a value's editor; (0, 0) for no range. QPair is
    // a meta-type of its own; the constructor registers these names for it.
    using PairIntInt = QPair<int, int>;
    using PairRealReal = QPair<double, double>;
    using PairLongLongLongLong = QPair<qint64, qint64>;
    using PairULongLongULongLong = QPair<quint64, quint64>;

    explicit PSExposableProperty(int type = TypeInvalid, const QString &name = QString(),
                                 const QVariant &value = QVariant());

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // Stored as given: neither converted nor checked against the type.
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value) { m_value = value; }

    QVariant editorOption() const { return m_editorOption; }
    void setEditorOption(const QVariant &option) { m_editorOption = option; }
    void setEditorOption(bool option) { m_editorOption = option; }
    void setEditorOption(const QString &option) { m_editorOption = option; }
    void setEditorOption(const QStringList &option) { m_editorOption = option; }
    bool editorOptionToBool() const { return m_editorOption.toBool(); }
    QString editorOptionToString() const { return m_editorOption.toString(); }
    QStringList editorOptionToStringList() const { return m_editorOption.toStringList(); }

    // The editor option as a range; (0, 0) when it holds no range of that kind.
    PairIntInt intRange() const;
    PairRealReal realRange() const;
    PairLongLongLongLong longLongRange() const;
    PairULongLongULongLong uLongLongRange() const;
    void setIntRange(const PairIntInt &range);
    void setRealRange(const PairRealReal &range);
    void setLongLongRange(const PairLongLongLongLong &range);
    void setULongLongRange(const PairULongLongULongLong &range);

    // The value as the property tree shows it.
    QString displayText() const;
    // CSS key to CSS value text. In preview form an image is embedded as
    // data, otherwise it names its published scaled copy.
    QMap<QString, QString> cssValues(int component, bool preview) const;

    // "type", "name", then "value" when the value has a text.
    void xmlSerialize(XmlMappingContext *ctx) override;

    static QString styleName(Style style);
    static QStringList styleNames(Styles styles);

    // Size of the scaled copy of an image property; invalid for an unknown
    // component.
    static QSize imageSize(int component, const PSExposableProperty &property);
    // Relative form: the published name of the scaled copy ("ps-images/...").
    // Absolute form: the local URL of the cached scaled copy, made when
    // missing; empty when it cannot be made or without a usable value.
    static QString imageFilePath(int component, const PSExposableProperty &property,
                                 bool absolute);
    // The image value made safe for use as a path below the images folder:
    // empty when it is absolute (a drive or a back-slash included) or climbs
    // out with "..".
    static QString imageValueText(const PSExposableProperty &property);
    static QStringList webSafeFontFamilies();

private:
    // The stored value text; empty when the value has none.
    QString valueText() const;

    int m_type = TypeInvalid;
    QString m_name;
    QVariant m_value;
    QVariant m_editorOption;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PSExposableProperty::Styles)
Q_DECLARE_METATYPE(PSExposableProperty::Style)
Q_DECLARE_METATYPE(PSExposableProperty::Styles)
