// Built with the standard library's checked mode: std::sort verifies that
// the comparison is a strict weak order on what it sorts.
#ifndef _GLIBCXX_DEBUG
#error "this test is built with the checked standard library (_GLIBCXX_DEBUG)"
#endif

#include "model/publication/synchroelement.h"

#include "support/testprogram.h"

#include <QtTest>

#include <algorithm>
#include <vector>

// Runs the transfer order through the checked library, which stops the program when a comparison
// breaks its rules, so a fault shows even if the sorted result happens to look right.
class TestSynchroElementOrderChecked : public QObject
{
    Q_OBJECT

private slots:
    void sortIsChecked();
    void everyPermutationSortsAlike();
};

namespace {

// Nine files in nine folders, among them server paths and the root, which the empty string turns
// into "/f.html".
std::vector<SynchroElement> elements()
{
    std::vector<SynchroElement> result;
    qint64 size = 3;
    for (const char *folder : {"a", "b", "aa", "q/r", "t", "q", "/site", "/site/a", ""}) {
        const QString path = QString::fromLatin1(folder) + QStringLiteral("/f.html");
        SynchroElement element(path, QStringLiteral("id"));
        element.setRemotePath(path);
        // The size alternates between 1 and 0, beginning with 3 % 2 = 1, so neighbours in the list
        // differ in size as well as in folder.
        element.setSize(size % 2);
        ++size;
        result.push_back(element);
    }
    return result;
}

bool byPath(const SynchroElement &x, const SynchroElement &y)
{
    return x.remotePath() < y.remotePath();
}

} // namespace

void TestSynchroElementOrderChecked::sortIsChecked()
{
    std::vector<SynchroElement> sorted = elements();
    std::sort(sorted.begin(), sorted.end(), &SynchroElement::transferLessThan);
    QVERIFY(std::is_sorted(sorted.begin(), sorted.end(), &SynchroElement::transferLessThan));
}

void TestSynchroElementOrderChecked::everyPermutationSortsAlike()
{
    std::vector<SynchroElement> source = elements();
    // Keeps the first six, for 720 permutations; all nine would give 362880, each sorted with
    // checks.
    source.resize(6);
    // The loop below needs the ascending start to pass through every permutation.
    std::sort(source.begin(), source.end(), byPath);
    std::vector<SynchroElement> expected = source;
    // The reference is itself a sorted copy, so the test asks for the same result from each start
    // and not for a particular order.
    std::sort(expected.begin(), expected.end(), &SynchroElement::transferLessThan);
    do {
        std::vector<SynchroElement> sorted = source;
        std::sort(sorted.begin(), sorted.end(), &SynchroElement::transferLessThan);
        for (size_t i = 0; i < sorted.size(); ++i)
            QCOMPARE(sorted[i].remotePath(), expected[i].remotePath());
    } while (std::next_permutation(source.begin(), source.end(), byPath));
}

QUILLORA_TEST_GUILESS_MAIN(TestSynchroElementOrderChecked)
#include "tst_synchroelementorder_checkedstl.moc"
