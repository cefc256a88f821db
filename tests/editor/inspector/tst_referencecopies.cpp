#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/wysiwyglanguagedata.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

#include "support/everycomponentsite.h"
#include "support/openedsite.h"
#include "support/testprogram.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <memory>

// The copy of a component's data that the inspector's pages edit is taken
// member by member. For every kind the editor places, it must be the
// component as its stored form carries it: what a copy made by writing and
// reading the data holds, no more and no less, and sharing nothing with the
// data.
class tst_ReferenceCopies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void copyIsTheStoredForm_data();
    void copyIsTheStoredForm();

private:
    std::unique_ptr<OpenedSite> m_site;
    std::unique_ptr<WysiwygScene> m_scene;
};

namespace {

const QString Dump = QStringLiteral("dump");

// dump with every attribute value but the record types changed: flags
// flipped, numbers moved, texts lengthened. Read into a component it sets
// every stored member away from what a new component holds.
QString varied(const QString &dump)
{
    static const QRegularExpression attribute(QStringLiteral("\\s([A-Za-z_][\\w-]*)=\"([^\"]*)\""));
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.\\d+$"));
    static const QRegularExpression colour(QStringLiteral("^#[0-9a-fA-F]{6,8}$"));
    QString result;
    int done = 0;
    QRegularExpressionMatchIterator found = attribute.globalMatch(dump);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        const QString name = match.captured(1);
        const QString value = match.captured(2);
        QString changed;
        if (name == QLatin1String("type") || name == QLatin1String("version"))
            changed = value;
        else if (value == QLatin1String("true"))
            changed = QStringLiteral("false");
        else if (value == QLatin1String("false"))
            changed = QStringLiteral("true");
        else if (whole.match(value).hasMatch())
            changed = QString::number(value.toLongLong() + 3);
        else if (decimal.match(value).hasMatch())
            changed = QString::number(value.toDouble() + 0.5);
        else if (colour.match(value).hasMatch())
            changed = QStringLiteral("#1a2b3c");
        else
            changed = value + QStringLiteral("v");
        result += dump.mid(done, match.capturedStart(2) - done) + changed;
        done = match.capturedEnd(2);
    }
    return result + dump.mid(done);
}

// A record of a kind this program does not know, as an older or newer
// program may have stored it among a component's language records.
QString withUnknownRecord(const QString &dump)
{
    QString result = dump;
    const QString list = QStringLiteral("<lang_datas>");
    const int at = result.indexOf(list);
    if (at >= 0)
        result.insert(at + list.size(),
                      QStringLiteral("\n<OBJECT type=\"FutureLanguageRecord\">"
                                     "<lang val=\"xx\"/><tone val=\"warm\"/></OBJECT>"));
    return result;
}

// Empty when the texts are the same; otherwise the first line where they
// part, from both.
QString difference(const QString &actual, const QString &expected)
{
    const QStringList got = actual.split(QLatin1Char('\n'));
    const QStringList wanted = expected.split(QLatin1Char('\n'));
    for (int i = 0; i < std::max(got.size(), wanted.size()); ++i) {
        if (got.value(i) != wanted.value(i))
            return QStringLiteral("line %1: \"%2\" where \"%3\" was expected")
                .arg(i + 1)
                .arg(got.value(i), wanted.value(i));
    }
    return QString();
}

#define COMPARE_TEXT(actual, expected)                                                \
    do {                                                                               \
        const QString found = difference(actual, expected);                            \
        QVERIFY2(found.isEmpty(), qPrintable(found));                                  \
    } while (false)

std::unique_ptr<WysiwygDataGeneric> created(const QString &className)
{
    std::unique_ptr<XmlMapping> made = XmlMapping::createByClassName(className);
    auto *data = dynamic_cast<WysiwygDataGeneric *>(made.get());
    if (data)
        made.release();
    return std::unique_ptr<WysiwygDataGeneric>(data);
}

} // namespace

void tst_ReferenceCopies::init()
{
    m_site = std::make_unique<OpenedSite>();
    QVERIFY(m_site->isOpen());
    m_scene = std::make_unique<WysiwygScene>();
    m_scene->setSceneRect(0, 0, 1000, 1000);
}

void tst_ReferenceCopies::cleanup()
{
    m_scene.reset();
    m_site.reset();
}

void tst_ReferenceCopies::copyIsTheStoredForm_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("state");
    for (const QString &name : EveryComponentSite::componentClasses()) {
        for (const char *state : {"sample", "varied", "unknown record"})
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(state)))
                << name << QString::fromLatin1(state);
    }
}

void tst_ReferenceCopies::copyIsTheStoredForm()
{
    QFETCH(QString, className);
    QFETCH(QString, state);

    // What the family puts into a component the user inserts.
    const QString id = m_scene->createComponent(className, QString(), true, QString(), true);
    WysiwygComponent *item = m_scene->componentById(id);
    QVERIFY(item);
    WysiwygModuleGeneric *module = item->module();
    QVERIFY(module);
    WysiwygDataGeneric *data = module->data();
    QVERIFY(data);
    // A second language, recorded as the first is.
    const WysiwygLanguageData *first = data->lang_datas.count() ? data->lang_datas.at(0) : nullptr;
    if (first)
        QVERIFY(data->languageData(QStringLiteral("fr"), true, first->className()));
    QString given = data->toXmlString(Dump, true);
    if (state == QLatin1String("varied"))
        given = varied(given);
    else if (state == QLatin1String("unknown record"))
        given = withUnknownRecord(given);
    // As every component of a page read from its file: what reading
    // upgrades is upgraded.
    QVERIFY(data->fromXmlString(given, Dump));
    const QString stored = data->toXmlString(Dump, true);

    std::unique_ptr<WysiwygDataGeneric> read = created(className);
    QVERIFY(read);
    QVERIFY(read->fromXmlString(stored, Dump));
    const QString readBack = read->toXmlString(Dump, true);

    // Into a new component and into the reference copy of the component
    // itself, which the inspector renews on every selection.
    std::unique_ptr<WysiwygDataGeneric> fresh = created(className);
    fresh->assignData(data);
    COMPARE_TEXT(fresh->toXmlString(Dump, true), readBack);
    WysiwygDataGeneric *reference = module->referenceData();
    QVERIFY(reference);
    reference->assignData(data);
    COMPARE_TEXT(reference->toXmlString(Dump, true), readBack);
    COMPARE_TEXT(readBack, stored);

    // Edited, the copy leaves the data as it was.
    QVERIFY(reference->fromXmlString(varied(readBack), Dump));
    COMPARE_TEXT(data->toXmlString(Dump, true), stored);
}

QUILLORA_TEST_MAIN(tst_ReferenceCopies)
#include "tst_referencecopies.moc"
