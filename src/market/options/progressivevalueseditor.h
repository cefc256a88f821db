#pragma once

#include "market/options/progressivevalueseditorform.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QWidget>

// Steps of a progressive shipping cost: above each threshold (first), the
// amount (second) applies.
using ProgressiveValuePairList = QList<QPair<double, double>>;

// Edits a list of shipping steps, kept sorted by threshold, with add, edit
// and remove buttons over the list; a step is entered in a small dialog.
// No two steps may share a threshold. The owner hands the list in and reads
// it back; the settings say which words, units and precision to show.
class ProgressiveValuesEditor : public QWidget
{
    Q_OBJECT

public:
    struct Settings
    {
        // The buttons' built-in tool tips, or the three texts below.
        bool useDefaultToolTips = true;
        QString addToolTip;
        QString editToolTip;
        QString removeToolTip;
        // The step dialog's window title.
        QString dialogTitle;
        // The step dialog's built-in sentences, with thresholdLabel put into
        // the first; otherwise thresholdLabel and valueLabel as they are.
        bool useDefaultLabels = true;
        QString thresholdLabel;
        QString thresholdUnit;
        int thresholdDecimals = 2;
        QString valueLabel;
        QString valueUnit;
    };

    explicit ProgressiveValuesEditor(QWidget *parent = nullptr);
    ~ProgressiveValuesEditor() override;

    // By ascending threshold, then amount.
    ProgressiveValuePairList values() const;
    // Shown at once; no change is signalled.
    void setValues(const ProgressiveValuePairList &values);
    Settings settings() const;
    // Applies the tool tips and shows the list with the new units; no
    // change is signalled.
    void setSettings(const Settings &settings);
    // The built-in tool tips, or those of the settings even when empty.
    void updateButtonToolTips();

    // A step as a row of the list: "> threshold unit (amount unit)".
    static QString rowText(const QPair<double, double> &pair, const Settings &settings);

    Ui_ProgressiveValuesEditor ui;

signals:
    void valuesChanged();
    void valuesChanged(const ProgressiveValuePairList &values);

private slots:
    void on_sbAdd_clicked();
    void on_sbEdit_clicked();
    void on_sbRemove_clicked();
    void on_lwValues_itemSelectionChanged();

private:
    void refresh(bool notify);
    // Whether another step than except has threshold; except may be null.
    bool thresholdTaken(double threshold, const QPair<double, double> *except) const;
    void warnThresholdTaken();
    int selectedIndex() const;

    Settings mSettings;
    ProgressiveValuePairList mValues;
};

Q_DECLARE_METATYPE(ProgressiveValuePairList)
