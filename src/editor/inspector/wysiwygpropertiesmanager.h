#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/values/trelmcolor.h"
#include "editor/panels/grouptextstylebuttonwidget.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPalette>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QVector>

class FontComboBox;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFont;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTextEdit;
class RichTextStyle;
class WysiwygDataGeneric;
class WysiwygModuleGeneric;
class WysiwygScene;

// Connects the widgets of one inspector page to fields of the edited
// components' reference data, and turns every edit into one undoable
// command of the page scene.
//
// A page binds each widget once per edited component, with the address of
// that component's field; the widget then shows the common value, or a
// neutral mixed state when the components disagree. A change in the widget
// is written into the field of every edited component before the change is
// recorded.
class WysiwygPropertiesManager : public QObject
{
    Q_OBJECT

public:
    explicit WysiwygPropertiesManager(QObject *parent = nullptr);
    ~WysiwygPropertiesManager() override;

    void setScene(WysiwygScene *scene);
    WysiwygScene *scene() const;

    void setModules(WysiwygModuleGeneric *module);
    // Whether a component was added since the bindings were last cleared.
    bool hasModules() const { return !mModules.isEmpty(); }
    // The edited components that still exist, in the order they were added.
    QList<WysiwygModuleGeneric *> modules() const;
    void repaintComponents();
    // For a widget meaningful with one component only; called once per
    // edited component, it leaves the widget enabled exactly when one
    // component is edited.
    void updateWidgetEnabled(QWidget *widget);
    // The same for that many components at once.
    void updateWidgetEnabled(QWidget *widget, int components);
    // Disconnects every bound widget and forgets the bindings, the edited
    // components and the single-selection widgets.
    void clearProperties();
    // Set while the page's widgets are bound to the edited data: showing a
    // value is no edit, and nothing is recorded then.
    void setBinding(bool binding);
    bool isBinding() const;

    // Binders: one per kind of widget and field.

    // An editor of a whole number: the signal valueChanged(int) and
    // setValue(int), which shows -1 for disagreeing values.
    template<typename Widget>
    void bindCustomValue(Widget *widget, int *field)
    {
        bindCustomValue(widget, QVector<int *>{field});
    }
    // The binders of a list of fields bind the widget to the fields of that
    // many components at once, and show their value once.
    template<typename Widget>
    void bindCustomValue(Widget *widget, const QVector<int *> &fields)
    {
        if (!widget || fields.isEmpty() || fields.contains(nullptr))
            return;
        bool first = false;
        const bool differ = addBindings(widget, FieldKind::Int, fields, &equalInt, &first);
        if (first)
            connect(widget, qOverload<int>(&Widget::valueChanged), this,
                    qOverload<int>(&WysiwygPropertiesManager::onCustomValueChanged));
        const QSignalBlocker blocker(widget);
        widget->setValue(differ ? -1 : *fields.last());
    }
    // An editor of a whole record as its "dump" XML text: the signal
    // valueXmlChanged(QString) and setXmlValue(QString), which takes an
    // empty text for disagreeing values.
    template<typename Widget>
    void bindXmlValue(Widget *widget, XmlMapping *field)
    {
        if (!widget || !field)
            return;
        bool first = false;
        const bool differ = addBinding(widget, FieldKind::Xml, field, &equalXml, &first);
        if (first)
            connect(widget, &Widget::valueXmlChanged, this,
                    &WysiwygPropertiesManager::onXmlMappingValueChanged);
        const QSignalBlocker blocker(widget);
        widget->setXmlValue(differ ? QString() : field->toXmlString(XmlMapping::dumpTag, true));
    }
    void bindTextStyle(GroupTextStyleButtonWidget *widget, RichTextStyle *field);
    // A colour button that offers theme colours: the two colorChanged()
    // signals, a plain and a theme colour, setColor(QColor),
    // setDynamicColor(int, QPalette::ColorRole, int) and
    // enableDynamicColorManagement(bool).
    template<typename Widget>
    void bindColor(Widget *widget, TrelmColor *field)
    {
        if (!widget || !field)
            return;
        bool first = false;
        const bool differ =
            addBinding(widget, FieldKind::TrelmColor, field, &equalTrelmColor, &first);
        if (first) {
            connect(widget, qOverload<const QColor &>(&Widget::colorChanged), this,
                    qOverload<const QColor &>(&WysiwygPropertiesManager::onCustomValueChanged2));
            connect(widget, qOverload<int, QPalette::ColorRole, int>(&Widget::colorChanged), this,
                    qOverload<int, QPalette::ColorRole, int>(
                        &WysiwygPropertiesManager::onCustomValueChanged2));
        }
        const QSignalBlocker blocker(widget);
        if (differ) {
            widget->enableDynamicColorManagement(false);
            widget->setColor(QColor());
            return;
        }
        widget->enableDynamicColorManagement(true);
        if (field->isThemeColor()) {
            widget->setDynamicColor(field->themeIndex(),
                                    QPalette::ColorRole(field->paletteRole()),
                                    int(field->alphaF() * 100));
            widget->update();
        } else {
            widget->setColor(field->color());
        }
    }
    // A plain colour button: the signal colorChanged(QColor), setColor(QColor)
    // and enableDynamicColorManagement(bool).
    template<typename Widget>
    void bindColorValue(Widget *widget, QColor *field)
    {
        if (!widget || !field)
            return;
        bool first = false;
        const bool differ = addBinding(widget, FieldKind::Color, field, &equalColor, &first);
        if (first)
            connect(widget, qOverload<const QColor &>(&Widget::colorChanged), this,
                    qOverload<const QColor &>(&WysiwygPropertiesManager::onCustomValueChanged));
        const QSignalBlocker blocker(widget);
        widget->enableDynamicColorManagement(false);
        widget->setColor(differ ? QColor() : *field);
    }
    void bindPlainTextEdit(QPlainTextEdit *widget, QString *field);
    void bindTextEdit(QTextEdit *widget, QString *field);
    void bindStringSpinBox(QSpinBox *widget, QString *field);
    void bindSpinBox(QSpinBox *widget, int *field);
    void bindSpinBox(QSpinBox *widget, const QVector<int *> &fields);
    void bindLineEdit(QLineEdit *widget, QString *field);
    void bindFontCombo(FontComboBox *widget, QString *field);
    void bindComboBoxString(QComboBox *widget, QString *field);
    void bindComboBox(QComboBox *widget, int *field);
    void bindCheckButton(QAbstractButton *widget, bool *field);
    void bindGroupBox(QGroupBox *widget, bool *field);
    void bindCheckBox(QCheckBox *widget, bool *field);
    void bindCheckBox(QCheckBox *widget, const QVector<bool *> &fields);

    static bool equalBool(const bool *a, const bool *b);
    static bool equalInt(const int *a, const int *b);
    static bool equalString(const QString *a, const QString *b);
    static bool equalColor(const QColor *a, const QColor *b);
    static bool equalTrelmColor(const TrelmColor *a, const TrelmColor *b);
    static bool equalXml(const XmlMapping *a, const XmlMapping *b);

signals:
    // After every recorded change.
    void propertiesChanged();

public slots:
    // Records the difference between every edited component's reference
    // data and its data as one undoable command. A change made by typing
    // into a field or dragging a slider (the field whose signal led here,
    // to this manager or to its page) continues the previous step when that
    // was made with the same field; any other change is a step of its own.
    void notifyPropertyChanged();
    void onLineEditChanged(const QString &text);
    void onSpinBoxChanged(int value);
    void onStringSpinBoxChanged(int value);
    void onTextEditChanged();
    void onPlainTextEditChanged();
    void onCheckStateChanged(int state);
    void onComboActivated(int index);
    void onCustomValueChanged(int value);
    void onCustomValueChanged(const QColor &colour);
    void onCustomValueChanged2(const QColor &colour);
    void onCustomValueChanged2(int themeIndex, QPalette::ColorRole role, int alphaPercent);
    void onXmlMappingValueChanged(const QString &xml);
    void onCheckQGroupBoxStateChanged(bool checked);
    void onComboActivatedString(int index);
    void onCheckButtonStateChanged(bool checked);
    void onFontComboChanged(const QFont &font);
    void onGroupTextStyleChanged(GroupTextStyleButtonWidget::Style style);

private:
    // The kind of field an entry points to; a change slot writes only the
    // entries of the kind its binder made.
    enum class FieldKind {
        Int,
        Bool,
        String,
        Color,
        TrelmColor,
        TextStyle,
        Xml
    };

    struct Binding
    {
        QPointer<QObject> widget;
        FieldKind kind;
        void *field;
    };

    // The entries of one widget and kind so far: where the first is, and
    // whether a later one differed from it.
    struct FirstEntry
    {
        int index;
        bool mixed;
    };
    using EntryKey = QPair<const QObject *, int>;

    // Adds the entry; true when the field's value differs from that of an
    // earlier entry of the same widget, false for the widget's first entry
    // (connect its signal then) or equal values. Equal values are equal to
    // the first entry's, so each entry is compared with that one only.
    template<typename Field, typename Equal>
    bool addBinding(QObject *widget, FieldKind kind, Field *field, Equal equal, bool *first)
    {
        *first = !hasBinding(widget);
        mBoundWidgets.insert(widget);
        const EntryKey key(widget, int(kind));
        bool differ = false;
        const auto found = mFirstEntries.find(key);
        if (found == mFirstEntries.end()) {
            mFirstEntries.insert(key, {mBindings.size(), false});
        } else {
            if (!found->mixed
                && !equal(static_cast<const Field *>(mBindings.at(found->index).field), field))
                found->mixed = true;
            differ = found->mixed;
        }
        mBindings.append({widget, kind, field});
        return differ;
    }
    // Adds an entry for each field; as addBinding for the last one, first
    // as for the first one.
    template<typename Field, typename Equal>
    bool addBindings(QObject *widget, FieldKind kind, const QVector<Field *> &fields, Equal equal,
                     bool *first)
    {
        bool differ = false;
        for (int i = 0; i < fields.size(); ++i) {
            bool firstEntry = false;
            differ = addBinding(widget, kind, fields.at(i), equal, &firstEntry);
            if (i == 0)
                *first = firstEntry;
        }
        return differ;
    }
    // Fields of kind bound to the sender of the running change slot.
    template<typename Field>
    QList<Field *> boundFields(FieldKind kind) const;
    bool hasBinding(const QObject *widget) const;
    // Names the field a change is typed or dragged into; empty for an
    // action (a button, a choice, a dialog).
    QString continuedEditKey() const;

    QMap<QWidget *, bool> mSingleSelectionWidgets;
    QList<Binding> mBindings;
    QSet<const QObject *> mBoundWidgets;
    QHash<EntryKey, FirstEntry> mFirstEntries;
    QList<QPointer<WysiwygModuleGeneric>> mModules;
    WysiwygScene *mScene = nullptr;
    bool mBinding = false;
};
