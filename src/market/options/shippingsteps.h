#pragma once

#include "market/options/progressivevalueseditor.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The stored text forms of shipping steps. A step is "threshold=amount"; a
// country group is the codes joined by "|", "=", then its steps joined by
// ":" (FR|DE=0=5:100=2). Numbers are written so that they read back equal.
class ShippingSteps
{
public:
    // Unreadable or missing numbers read as 0.
    static QPair<double, double> readStep(const QString &text);
    static ProgressiveValuePairList readSteps(const QStringList &texts);
    static QString stepText(const QPair<double, double> &step);
    static QStringList stepTexts(const ProgressiveValuePairList &steps);
    static QString numberText(double value);

    // Gives every country of each group the group's steps; a country named
    // by several groups keeps the last group's steps.
    static void readCountryGroups(const QStringList &texts,
                                  QMap<QString, ProgressiveValuePairList> *steps);
    // One text per distinct step list, the lists ascending, the codes of a
    // group ascending; countries without steps are left out.
    static QStringList countryGroupTexts(const QMap<QString, ProgressiveValuePairList> &steps);
};
