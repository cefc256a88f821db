#pragma once

#include "editor/panels/grouptextstylebuttonwidget.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPalette>
#include <QPointer>

class FontComboBox;
class QAbstractButton;
class QCheckBox;
class QColor;
class QComboBox;
class QFont;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTextEdit;
class RichTextStyle;
class TrelmColor;
class WysiwygDataGeneric;
class WysiwygModuleGeneric;
class WysiwygScene;
class XmlMapping;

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
    // The edited components that still exist, in the order they were added.
    QList<WysiwygModuleGeneric *> modules() const;
    void repaintComponents();
    // For a widget meaningful with one component only; called once per
    // edited component, it leaves the widget enabled exactly when one
    // component is edited.
    void updateWidgetEnabled(QWidget *widget);
    // Disconnects every bound widget and forgets the bindings, the edited
    // components and the single-selection widgets.
    void clearProperties();
    // Set while the page's widgets are bound to the edited data: showing a
    // value is no edit, and nothing is recorded then.
    void setBinding(bool binding);
    bool isBinding() const;

    // Binders: one per kind of widget and field.
    void bindCustomValue(QWidget *widget, int *field);
    void bindXmlValue(QWidget *widget, XmlMapping *field);
    void bindTextStyle(GroupTextStyleButtonWidget *widget, RichTextStyle *field);
    void bindColor(QWidget *widget, TrelmColor *field);
    void bindColorValue(QWidget *widget, QColor *field);
    void bindPlainTextEdit(QPlainTextEdit *widget, QString *field);
    void bindTextEdit(QTextEdit *widget, QString *field);
    void bindStringSpinBox(QSpinBox *widget, QString *field);
    void bindSpinBox(QSpinBox *widget, int *field);
    void bindLineEdit(QLineEdit *widget, QString *field);
    void bindFontCombo(FontComboBox *widget, QString *field);
    void bindComboBoxString(QComboBox *widget, QString *field);
    void bindComboBox(QComboBox *widget, int *field);
    void bindCheckButton(QAbstractButton *widget, bool *field);
    void bindGroupBox(QGroupBox *widget, bool *field);
    void bindCheckBox(QCheckBox *widget, bool *field);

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

    // Adds the entry; true when the field's value differs from that of an
    // earlier entry of the same widget, false for the widget's first entry
    // (connect its signal then) or equal values.
    template<typename Field, typename Equal>
    bool addBinding(QObject *widget, FieldKind kind, Field *field, Equal equal, bool *first);
    // Fields of kind bound to the sender of the running change slot.
    template<typename Field>
    QList<Field *> boundFields(FieldKind kind) const;
    bool hasBinding(const QObject *widget) const;
    // Names the field a change is typed or dragged into; empty for an
    // action (a button, a choice, a dialog).
    QString continuedEditKey() const;

    QMap<QWidget *, bool> mSingleSelectionWidgets;
    QList<Binding> mBindings;
    QList<QPointer<WysiwygModuleGeneric>> mModules;
    WysiwygScene *mScene = nullptr;
    bool mBinding = false;
};
