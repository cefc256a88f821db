/*
 * Looks up the widgets of a tool bar by class name, once per table row, and compares the object
 * name of the hit with the expected one.
 */
#include "editor/inspector/wysiwygtoolbar.h"

#include "support/testprogram.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// Inspector pages are reached by their class name, as the link editor does
// with "InspectorHyperlink".
class tst_ToolBarLookup : public QObject
{
    Q_OBJECT

private slots:
    void findByClassName_data();
    void findByClassName();
};

void tst_ToolBarLookup::findByClassName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "QLabel" << "label";
    QTest::newRow("letter case aside") << "qpushBUTTON" << "button";
    // QLabel and QPushButton both inherit QWidget, so the empty expectation pins that a widget's
    // own class counts and not one of its bases.
    QTest::newRow("base class does not match") << "QWidget" << "";
    QTest::newRow("unknown") << "InspectorHyperlink" << "";
    QTest::newRow("empty") << "" << "";
}

void tst_ToolBarLookup::findByClassName()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    WysiwygToolBar toolBar;
    auto *label = new QLabel(&toolBar);
    label->setObjectName("label");
    auto *button = new QPushButton(&toolBar);
    button->setObjectName("button");
    toolBar.addWidget(label, "Label", QIcon());
    toolBar.addWidget(button, "Button", QIcon());

    QObject *result = toolBar.findByClassName(name);
    // A null result becomes an empty string, which is how the rows that expect no hit can share
    // this comparison.
    QCOMPARE(result ? result->objectName() : QString(), found);
}

QUILLORA_TEST_MAIN(tst_ToolBarLookup)
#include "tst_toolbarlookup.moc"
