/*
 * Times the XML mapping on a page object holding 200 generated components: writing it to text,
 * reading it back, and both together. Two more benchmarks run the toolkit's stream parser and its
 * DOM over the same generated text, as yardsticks for the reading time. Each benchmark builds its
 * own page through fillPage before its timed loop, so construction of the source page is not
 * measured. The main function registers the component class first, then starts the benchmarks.
 */
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingcontext.h"
#include "core/serialization/xmlmappinglist.h"

#include <QDomDocument>
#include <QXmlStreamReader>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

namespace {

// A component record of the usual size: about 30 members of mixed kinds,
// with a nested object and a small string map.
class BenchLink : public XmlMapping
{
public:
    QString url = QStringLiteral("https://example.org/page.html?a=1&b=2");
    QString target = QStringLiteral("_blank");
    int kind = 2;
    bool popup = false;

    // The class has no other mapping code, so these calls serve both toXmlString and
    // fromXmlString. That is why each field is passed by address: it is the source when writing
    // and the target when reading.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("url"), &url);
        mapString(ctx, QStringLiteral("target"), &target);
        mapInt(ctx, QStringLiteral("kind"), &kind);
        mapBool(ctx, QStringLiteral("popup"), &popup);
    }
};

// The seed varies most field values between components, while a few fields keep the same default
// in each one. Text with markup characters, fractions, negative numbers and 64-bit integers are
// all present, so the timings cover more than plain short strings.
class BenchComponent : public XmlMapping
{
    QUILLORA_XML_CLASS
public:
    // The remainders keep derived values in their valid ranges whatever non-negative seed is
    // given: seed 59 gives day 1 + 59 % 28 = 4 and minute 59, and a blue channel of seed % 256
    // stays within 0 to 255. The seed is widened to 64 bits before the multiplication for the
    // revision, so that product is not computed as an int. The payload's length is given
    // explicitly: 19 bytes are the 15 of text, the three control bytes and the literal's closing
    // zero.
    explicit BenchComponent(int seed = 0)
        : name(QStringLiteral("component_%1").arg(seed))
        , title(QStringLiteral("Title of component %1 with <markup> & \"quotes\"").arg(seed))
        , description(QStringLiteral("A longer description text, as a paragraph of a page would hold it: %1").arg(seed))
        , geometry(seed, seed * 2, 320, 240)
        , position(seed * 1.5, seed / 3.0)
        , areaF(0.25 * seed, 12345.67, 100.125, 2.0 / 3)
        , size(640, 480)
        , origin(-seed, seed)
        , background(10, 20, seed % 256)
        , border(200, 100, 50, 128)
        , created(QDate(2024, 1, 1 + seed % 28), QTime(12, seed % 60, 0))
        , zIndex(seed)
        , opacity(0.85)
        , rotation(seed % 360)
        , uniqueId(Q_INT64_C(0x1234567890) + seed)
        , revision(quint64(seed) * 1000003)
        , flags(quint16(seed * 7))
        , payload(QByteArray("binary payload \x01\x02\x03", 19))
        , tags{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}
        , columns{10, 20, 30, 40}
    {
        // QMap keeps its keys sorted, so iteration gives color, font-family, font-size whatever
        // the order of insertion here.
        styles.insert(QStringLiteral("font-family"), QStringLiteral("Arial"));
        styles.insert(QStringLiteral("font-size"), QStringLiteral("12px"));
        styles.insert(QStringLiteral("color"), QStringLiteral("#333333"));
    }

    QString name;
    QString title;
    QString description;
    QString layer = QStringLiteral("main");
    QString anchor = QStringLiteral("top");
    QRect geometry;
    QPointF position;
    QRectF areaF;
    QSize size;
    QPoint origin;
    QColor background;
    QColor border;
    QDateTime created;
    int zIndex = 0;
    double opacity = 1;
    int rotation = 0;
    qint64 uniqueId = 0;
    quint64 revision = 0;
    quint16 flags = 0;
    QByteArray payload;
    QStringList tags;
    QList<int> columns;
    QMap<QString, QString> styles;
    bool visible = true;
    bool locked = false;
    bool shadow = true;
    int margin = 4;
    int padding = 8;
    double scale = 1.25;
    BenchLink link;

    // The XML names are independent of the C++ names: areaF is stored as "area_f" and uniqueId as
    // "unid". Renaming a field therefore leaves the text unchanged, while changing a literal
    // changes what is written and what is looked for.
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("name"), &name);
        mapString(ctx, QStringLiteral("title"), &title);
        mapString(ctx, QStringLiteral("description"), &description);
        mapTrimmedString(ctx, QStringLiteral("layer"), &layer);
        mapString(ctx, QStringLiteral("anchor"), &anchor);
        mapRect(ctx, QStringLiteral("geometry"), &geometry);
        mapPointF(ctx, QStringLiteral("position"), &position);
        mapRectF(ctx, QStringLiteral("area_f"), &areaF);
        mapSize(ctx, QStringLiteral("size"), &size);
        mapPoint(ctx, QStringLiteral("origin"), &origin);
        mapColor(ctx, QStringLiteral("background"), &background);
        mapColor(ctx, QStringLiteral("border"), &border);
        mapDateTime(ctx, QStringLiteral("created"), &created);
        mapInt(ctx, QStringLiteral("z_index"), &zIndex);
        mapDouble(ctx, QStringLiteral("opacity"), &opacity);
        mapInt(ctx, QStringLiteral("rotation"), &rotation);
        mapLongLong(ctx, QStringLiteral("unid"), &uniqueId);
        mapULongLong(ctx, QStringLiteral("revision"), &revision);
        mapUShort(ctx, QStringLiteral("flags"), &flags);
        mapByteArray(ctx, QStringLiteral("payload"), &payload);
        mapStringList(ctx, QStringLiteral("tags"), &tags);
        mapIntList(ctx, QStringLiteral("columns"), &columns);
        mapStringMap(ctx, QStringLiteral("styles"), &styles);
        mapBool(ctx, QStringLiteral("visible"), &visible);
        mapBool(ctx, QStringLiteral("locked"), &locked);
        mapBool(ctx, QStringLiteral("shadow"), &shadow);
        mapInt(ctx, QStringLiteral("margin"), &margin);
        mapInt(ctx, QStringLiteral("padding"), &padding);
        mapDouble(ctx, QStringLiteral("scale"), &scale);
        mapObject(ctx, QStringLiteral("link"), &link);
    }
};
QUILLORA_XML_CLASS_NAME(BenchComponent);

// The root of the tree being timed: a title and the component list, which takes over the
// components that fillPage creates.
class BenchPage : public XmlMapping
{
public:
    QString title = QStringLiteral("Home");
    XmlMappingList components;

    QString elementName() const override { return QStringLiteral("page"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("title"), &title);
        mapObjectList(ctx, QStringLiteral("components"), components);
    }
};

// Appends components with seeds 0 to count - 1, so a count of 200 ends with seed 199. Existing
// components stay, and a second call would add to them; a count of zero adds nothing.
void fillPage(BenchPage &page, int count)
{
    for (int i = 0; i < count; ++i)
        page.components.append(std::make_unique<BenchComponent>(i));
}

// Writes a page of 200 components to text and reads it back.
void BM_WriteThenRead200Components(benchmark::State &state)
{
    BenchPage page;
    fillPage(page, 200);
    const QString tag = QStringLiteral("page");
    qint64 bytes = 0;
    for (auto _ : state) {
        const QString xml = page.toXmlString(tag, true);
        // A fresh page for each iteration keeps the list from carrying components over from the
        // last read. It is destroyed at the end of the loop body, so freeing its components is
        // part of the measured time.
        BenchPage reread;
        const bool ok = reread.fromXmlString(xml, tag);
        // A read may succeed and still lose components, so the count is checked as well as the
        // result.
        if (!ok || reread.components.size() != 200)
            state.SkipWithError("round trip failed");
        // QString counts UTF-16 units, hence the counter is called "characters"; the stream
        // benchmark reports the size of the UTF-8 form as "bytes".
        bytes = xml.size();
        benchmark::DoNotOptimize(reread.components.size());
    }
    state.counters["characters"] = double(bytes);
    // One item is one component, so the library's items_per_second reads as components written and
    // read back per second.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_WriteThenRead200Components)->Unit(benchmark::kMillisecond);

void BM_Write200Components(benchmark::State &state)
{
    BenchPage page;
    fillPage(page, 200);
    const QString tag = QStringLiteral("page");
    for (auto _ : state)
        benchmark::DoNotOptimize(page.toXmlString(tag, true));
}
BENCHMARK(BM_Write200Components)->Unit(benchmark::kMillisecond);

void BM_Read200Components(benchmark::State &state)
{
    BenchPage page;
    fillPage(page, 200);
    const QString tag = QStringLiteral("page");
    // Written once ahead of the loop, so that only reading is timed.
    const QString xml = page.toXmlString(tag, true);
    for (auto _ : state) {
        BenchPage reread;
        if (!reread.fromXmlString(xml, tag) || reread.components.size() != 200)
            state.SkipWithError("the page was not read back");
        benchmark::DoNotOptimize(reread.components.size());
    }
}
BENCHMARK(BM_Read200Components)->Unit(benchmark::kMillisecond);

// The stream parser alone over the same file, every element's name and
// attributes taken: the floor BM_Read200Components is held against (at
// most twice its time).
void BM_Stream200Components(benchmark::State &state)
{
    BenchPage page;
    fillPage(page, 200);
    // The parser is given UTF-8 bytes, so decoding them is part of its time, whereas
    // BM_Read200Components starts from a QString.
    const QByteArray xml = page.toXmlString(QStringLiteral("page"), true).toUtf8();
    for (auto _ : state) {
        QXmlStreamReader reader(xml);
        int attributes = 0;
        // atEnd() also becomes true after a parse error, so the loop ends on malformed text too;
        // hasError() below tells the two endings apart.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement) {
                benchmark::DoNotOptimize(reader.qualifiedName());
                attributes += reader.attributes().size();
            }
        }
        if (reader.hasError())
            state.SkipWithError("the stream parser refused the page");
        benchmark::DoNotOptimize(attributes);
    }
    state.counters["bytes"] = double(xml.size());
}
BENCHMARK(BM_Stream200Components)->Unit(benchmark::kMillisecond);

// The document tree of the toolkit's DOM over the same file, as the page
// reader built it before it read through the stream parser.
void BM_DomOnly200Components(benchmark::State &state)
{
    BenchPage page;
    fillPage(page, 200);
    const QByteArray xml = page.toXmlString(QStringLiteral("page"), true).toUtf8();
    for (auto _ : state) {
        QDomDocument document;
        // The false turns namespace processing off. The document lives for one iteration, so
        // tearing down its tree is timed along with building it.
        benchmark::DoNotOptimize(document.setContent(xml, false));
    }
}
BENCHMARK(BM_DomOnly200Components)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before runBenchmarks, since the reading benchmarks run inside that call and the
    // registry needs the component's name and factory by then.
    XmlMapping::registerClass(BenchComponent::registeredName,
                              &XmlMapping::createInstance<BenchComponent>);
    return runBenchmarks(argc, argv);
}
