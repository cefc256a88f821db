/*
 * Converts shipping steps between their stored texts and pairs of threshold and amount, for plain
 * step lists and for groups of countries that share steps. Reading never fails: whatever is
 * missing or not a number becomes 0.
 */
#include "market/options/shippingsteps.h"

#include "core/serialization/xmlmapping.h"

#include <algorithm>

namespace {

double readNumber(const QStringList &parts, int index)
{
    return index < parts.size() ? parts.at(index).toDouble() : 0.0;
}

} // namespace

QPair<double, double> ShippingSteps::readStep(const QString &text)
{
    // "100=2" gives (100, 2), "100" gives (100, 0), and an empty text gives (0, 0).
    const QStringList parts = text.split(QLatin1Char('='), Qt::SkipEmptyParts);
    return qMakePair(readNumber(parts, 0), readNumber(parts, 1));
}

ProgressiveValuePairList ShippingSteps::readSteps(const QStringList &texts)
{
    ProgressiveValuePairList steps;
    for (const QString &text : texts)
        steps.append(readStep(text));
    return steps;
}

QString ShippingSteps::numberText(double value)
{
    return XmlMapping::doubleToText(value);
}

QString ShippingSteps::stepText(const QPair<double, double> &step)
{
    return QStringLiteral("%1=%2").arg(numberText(step.first), numberText(step.second));
}

QStringList ShippingSteps::stepTexts(const ProgressiveValuePairList &steps)
{
    QStringList texts;
    for (const auto &step : steps)
        texts << stepText(step);
    return texts;
}

void ShippingSteps::readCountryGroups(const QStringList &texts,
                                      QMap<QString, ProgressiveValuePairList> *steps)
{
    for (const QString &text : texts) {
        // Only the first "=" ends the codes, as the steps contain "=" too: "FR|DE=0=5:100=2" gives
        // FR and DE the steps (0, 5) and (100, 2). Without "=", left(-1) keeps the whole text as
        // codes.
        const int equals = text.indexOf(QLatin1Char('='));
        const QStringList codes =
            text.left(equals).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        // A group without "=" gives its countries one step, 0 above 0.
        const QStringList stepParts = equals < 0
            ? QStringList{QString()}
            : text.mid(equals + 1).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // Sorting makes the same steps in another order compare equal, so countryGroupTexts() can
        // put their countries back into one group.
        ProgressiveValuePairList groupSteps = readSteps(stepParts);
        std::sort(groupSteps.begin(), groupSteps.end());
        for (const QString &code : codes)
            steps->insert(code, groupSteps);
    }
}

QStringList ShippingSteps::countryGroupTexts(const QMap<QString, ProgressiveValuePairList> &steps)
{
    // The step list itself is the key, so countries with equal lists meet in one entry. Lists
    // compare element by element, which makes the order of steps significant.
    QMap<ProgressiveValuePairList, QStringList> groups;
    for (auto it = steps.cbegin(); it != steps.cend(); ++it) {
        if (!it.value().isEmpty())
            groups[it.value()] << it.key();
    }
    QStringList texts;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QStringList stepParts = stepTexts(it.key());
        texts << QStringLiteral("%1=%2").arg(it.value().join(QLatin1Char('|')),
                                             stepParts.join(QLatin1Char(':')));
    }
    return texts;
}
