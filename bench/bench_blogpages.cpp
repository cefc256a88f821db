// A blog's first page of comments and its count, as the published site's
// script answers them, at 10 to 50,000 comments: from its records under
// php's own server ("php -S", as the site's owner) and under nginx handing
// the script to PHP-FPM (whose workers run as "nobody"), and from a MariaDB
// server of its own (the web space's MySQL settings) under php's own
// server.
//
// BM_BlogPages/<server>/<comments>: each run asks the first page
// ("action=list") and then the count ("action=count"), from loopback
// addresses in turn, as visitors do (one address may ask only so many a
// minute). Counters: "first_page_ms" and "count_ms", the median
// answer times; "first_page_to_1000" and "count_to_1000", those times over
// the same server's at 1,000 comments; "disk_kb", what the blog's records
// take (0 for MariaDB). The records' blog is filled, before its runs,
// through the database an earlier version kept, which the script takes in
// on its next request, MariaDB's table by the server itself: short
// comments, each a second after the one before. Figures only: no time is
// held to a limit here. Without PHP-FPM, nginx or MariaDB the runs under
// them are skipped with a message.
//
// BM_BlogPosts/<blogs>: comments posted at once under nginx and PHP-FPM
// to blogs kept as records, each from an address of its own, to blogs of
// their own in each run, each of which took a comment before, each blog's
// posts from a client of their own: "one_blog", posts_to_a_blog posts at
// once to one blog; "two_blogs", as many at once to each of two blogs of
// the site, each run of them beside a run to one blog of the site and one
// to a blog of the site and a blog of another site with servers of its
// own, the three in an order that turns from run to run;
// "two_blogs_shared_lock", the same on a copy of the site whose script
// holds one lock of the whole site over each post's keeping (only in the
// benchmark's copy): the control, which shows that the figures catch a
// lock the blogs share. The posts at once are set by the processors the
// benchmark is given (its affinity, which nginx and PHP-FPM inherit;
// "taskset -c" chooses them): a quarter of them to each blog, 2 at least,
// 10 at most, so that the two blogs' posts, the servers and the benchmark
// find processors to run at once; nginx and PHP-FPM run workers enough
// that no post waits on another's in them. Each answer is timed as it
// comes. Counters: "cpus", the processors given; "posts_to_a_blog";
// "load", the machine's load (over a minute) as the benchmark ends; "ms",
// the median time from the first post sent until the last one is
// answered; "blog_ms", that of the last post to each blog; of the two-blog
// runs, "to_one_blog", ms over one_blog's, "one_blog_ms", the median time
// of the runs to one blog beside them, "to_one_blog_beside", the median of
// each blog's time over that of the one blog's run beside it (the time of
// as many posts, to a blog, alone), "two_sites_ms", the median time of the
// runs to blogs of two sites beside them, and "to_two_sites_beside", the
// median of each blog's time over that of the blog in its place (the
// slower to the slower) of the two sites' run beside it: the time of as
// many posts to a blog while as many go elsewhere, with nothing of the
// site shared. Posts to blogs that wait on nothing of each other's take
// as long as those of two sites (1.0). to_one_blog_beside is above it by
// what twice as many posts at once cost the machine (its processors, the
// kernel), whatever the site does; ms over one_blog_ms is above 1.0 even
// so: the last of twice as many posts comes later.

#include "generation/recordskeyfile.h"

#include "support/earlierblogdatabase.h"
#include "support/mariadbserver.h"
#include "support/nginxserver.h"
#include "support/phpfpmserver.h"
#include "support/phpwebserver.h"
#include "support/testfiles.h"
#include "support/unprivilegedprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QSet>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include "benchmarkrun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Server { Php, Fpm, Mysql, FpmPosts, FpmPostsSharedLock, FpmPostsOtherSite, FpmPostsSharedLockOtherSite };

// The loopback addresses the requests come from, in turn.
constexpr quint32 Addresses = 1000;
// The runs of the posting benchmarks on each site: those to one blog, to
// two blogs, and both.
constexpr int OneBlogRuns = 150;
constexpr int TwoBlogRuns = 450;
constexpr int PostRuns = OneBlogRuns + TwoBlogRuns;

// The processors the benchmark may run on (its affinity).
int givenCpus()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    return ::sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
}

// The posts at once to each blog: a quarter of the processors, so that the
// two blogs' posts, the servers and the benchmark fit them.
int postsToABlog()
{
    static const int posts = std::clamp(givenCpus() / 4, 2, 10);
    return posts;
}

bool postsSite(Server server)
{
    return server == Server::FpmPosts || server == Server::FpmPostsSharedLock
           || server == Server::FpmPostsOtherSite || server == Server::FpmPostsSharedLockOtherSite;
}

QByteArray get(quint16 port, const QByteArray &path);

// One copy of a site that holds the blog's script and an open blog "news",
// served by one server.
struct BlogHost
{
    QTemporaryDir dir;
    QString site;
    QString records;
    quint16 port = 0;
    int comments = 0;
    QString error;
    PhpWebServer php;
    PhpFpmServer fpm;
    NginxServer nginx;
    MariaDbServer mysql;
    // The medians at 1,000 comments, once measured.
    double firstPageAt1000 = 0.0;
    double countAt1000 = 0.0;
    // The posting runs made on the site so far.
    int postRuns = 0;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes the copy of the blog's records script hold one lock of the whole
// site, a file beside the site that PHP-FPM's workers read, over each
// post's keeping: what the blogs would wait on if they shared a lock.
bool shareALock(const BlogHost &host)
{
    const QString lock = host.dir.path() + QStringLiteral("/shared.lock");
    QFile script(host.site + QStringLiteral("zu_blog/zu_blog_records.php"));
    if (!writeFile(lock, QByteArray()) || !script.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = script.readAll();
    script.close();
    const QByteArray add = "public function add($blogId, $author, $url, $message, $network)\n    {\n";
    const int at = text.indexOf(add);
    if (at < 0)
        return false;
    // Held until add() returns, where the handle goes.
    text.insert(at + add.size(), "        $zuShared = fopen('" + QFile::encodeName(lock)
                                     + "', 'r');\n        flock($zuShared, LOCK_EX);\n");
    return writeFile(script.fileName(), text);
}

// The site: the installed scripts the blog needs, the settings of a web
// space that keeps comments as records (in MariaDB's database "blog", for
// that server), the list of its blogs, and the records' folder the hosting
// notes tell the owner to make.
bool makeSite(BlogHost &host, Server server)
{
    const QString scripts = QStringLiteral(QUILLORA_INSTALLATION_FOLDER)
                            + QStringLiteral("/datas/resources_project/file_resources/");
    host.site = host.dir.path() + QStringLiteral("/site/");
    if (!QDir().mkpath(host.site + QStringLiteral("zu_blog")))
        return false;
    QStringList files{QStringLiteral("zuPrivateData.php"), QStringLiteral("zuPrivateUpkeep.php"),
                      QStringLiteral("zuVisitorLimit.php")};
    for (const QString &name : QDir(scripts + QStringLiteral("zu_blog")).entryList({QStringLiteral("*.php")}))
        files << QStringLiteral("zu_blog/") + name;
    for (const QString &name : qAsConst(files)) {
        if (!QFile::copy(scripts + name, host.site + name))
            return false;
    }
    const QByteArray database = server != Server::Mysql
        ? QByteArray("$zuSqlproperty_driver = 1;\n")
        : "$zuSqlproperty_driver = 0;\n$zuSqlproperty_host = '127.0.0.1';\n$zuSqlproperty_port = "
              + QByteArray::number(host.mysql.port())
              + ";\n$zuSqlproperty_database = 'blog';\n$zuSqlproperty_login = 'root';\n"
                "$zuSqlproperty_pwd = '';\n$zuSqlproperty_can_create_database = true;\n";
    // The posting benchmarks post to blogs of their own in each run.
    QByteArray blogs = "'news' => true";
    for (int run = 0; postsSite(server) && run < PostRuns; ++run)
        blogs += ", 'one" + QByteArray::number(run) + "' => true, 'a" + QByteArray::number(run)
                 + "' => true, 'b" + QByteArray::number(run) + "' => true, 'c" + QByteArray::number(run)
                 + "' => true";
    if (!writeFile(host.site + QStringLiteral("_.htZuGlobalFunction.php"), "<?php\n" + database)
        || !writeFile(host.site + QStringLiteral("_.htZuBlogList.php"),
                      "<?php\nreturn array(" + blogs + ");\n")
        || !writeFile(host.site + QStringLiteral("_.htZuPrivateKey.php"),
                      RecordsKeyFile::content(QString(64, QLatin1Char('5')))))
        return false;
    host.records = host.site + QStringLiteral("zu_private_00112233445566778899aabbccddeeff");
    if (!QDir().mkdir(host.records) || ::chmod(QFile::encodeName(host.records).constData(), 0700) != 0)
        return false;
    if (server == Server::FpmPostsSharedLock && !shareALock(host))
        return false;
    if (server == Server::Fpm || postsSite(server)) {
        // PHP-FPM's workers read the files as another user.
        QDirIterator entries(host.dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            if (path != host.records)
                ::chmod(QFile::encodeName(path).constData(), entries.fileInfo().isDir() ? 0755 : 0644);
        }
        if (::chmod(QFile::encodeName(host.dir.path()).constData(), 0755) != 0
            || ::chown(QFile::encodeName(host.records).constData(), UnprivilegedProcess::NobodyId,
                       UnprivilegedProcess::NobodyId) != 0)
            return false;
    }
    return true;
}

// The sites served, one per server, kept over the benchmarks.
std::map<Server, std::unique_ptr<BlogHost>> &blogHosts()
{
    static std::map<Server, std::unique_ptr<BlogHost>> hosts;
    return hosts;
}

BlogHost *hostFor(Server server)
{
    std::unique_ptr<BlogHost> &host = blogHosts()[server];
    if (host)
        return host->error.isEmpty() ? host.get() : nullptr;
    host = std::make_unique<BlogHost>();
    // The posts at once meet no queue but the PHP's own: nginx runs a
    // worker per processor, PHP-FPM twice as many workers as the two-blog
    // runs post, so that the workers of a run just answered are never all
    // still ending their requests when the next one comes.
    if (postsSite(server))
        host->nginx.setWorkers(givenCpus());
    const QStringList settings{QStringLiteral("sendmail_path=/bin/true")};
    if (server == Server::Mysql && !host->mysql.start()) {
        host->error = QStringLiteral("MariaDB could not be started: ") + host->mysql.errorString();
    } else if (!makeSite(*host, server)) {
        host->error = QStringLiteral("the site could not be made, or its lock shared");
    } else if (server != Server::Fpm && !postsSite(server)) {
        if (host->php.start(host->site, QString(), settings))
            host->port = host->php.port();
        else
            host->error = host->php.errorString();
    } else if (PhpFpmServer::program().isEmpty() || NginxServer::program().isEmpty()) {
        host->error = QStringLiteral("PHP-FPM or nginx is not installed");
    } else if (!host->fpm.start(settings, postsSite(server) ? 4 * postsToABlog() : 4)
               || !host->nginx.startWithPhp(host->site, QString(), host->fpm.port())) {
        host->error = host->fpm.errorString() + host->nginx.errorString();
    } else {
        host->port = quint16(QUrl(host->nginx.url()).port());
    }
    // Every address the runs ask from has asked once: each run finds its
    // count of the visitor's, as a returning visitor's request does.
    for (quint32 i = 0; host->error.isEmpty() && i < Addresses; ++i) {
        if (get(host->port, "/zu_blog/zu_blog.php?action=count&blog_id=news").isEmpty())
            host->error = QStringLiteral("the blog answered nothing");
    }
    return host->error.isEmpty() ? host.get() : nullptr;
}

// The body of the answer to GET path, asked from the next of the
// addresses, each of which asks a few times a minute at most; empty when
// none came.
QByteArray get(quint16 port, const QByteArray &path)
{
    static quint32 next = 0;
    QTcpSocket socket;
    socket.bind(QHostAddress((127u << 24) + 1u + (next++ % Addresses)), 0);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(10000))
        return QByteArray();
    socket.write("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(30000))
        reply += socket.readAll();
    reply += socket.readAll();
    const int body = reply.indexOf("\r\n\r\n");
    return body < 0 ? QByteArray() : reply.mid(body + 4);
}

bool fillRecords(BlogHost &host, int comments);

QByteArray countOf(int comments)
{
    return "\"count\":" + QByteArray::number(comments);
}

// Brings the blog to comments; false, with host.error, when it could not.
bool fill(BlogHost &host, int comments)
{
    if (comments < host.comments) {
        host.error = QStringLiteral("the blog holds more comments already");
        return false;
    }
    if (comments == host.comments)
        return true;
    if (host.mysql.port() != 0) {
        // The counts are made again from the comments at the next request.
        if (!host.mysql.execute(QStringLiteral("USE blog; INSERT INTO zu_blog_comments (blog_id, author, url, "
                                               "message, created, visible) SELECT 'news', 'Ann', '', "
                                               "CONCAT('Comment ', seq), 1000 + seq, 1 FROM seq_%1_to_%2; "
                                               "DELETE FROM zu_blog_counts;")
                                    .arg(host.comments)
                                    .arg(comments - 1))) {
            host.error = host.mysql.errorString();
            return false;
        }
    } else if (!fillRecords(host, comments)) {
        return false;
    }
    if (!get(host.port, "/zu_blog/zu_blog.php?action=count&blog_id=news").contains(countOf(comments))) {
        host.error = QStringLiteral("the blog did not take its comments in");
        return false;
    }
    host.comments = comments;
    return true;
}

// Brings the records' blog to comments through an earlier version's
// database; false, with host.error, when it could not be written.
bool fillRecords(BlogHost &host, int comments)
{
    const QString database = host.records + QStringLiteral("/blog.sqlite");
    struct stat folder;
    if (!EarlierBlogDatabase::write(database, QStringLiteral("news"), host.comments, comments,
                                    QStringLiteral("Comment"), &host.error))
        return false;
    if (::stat(QFile::encodeName(host.records).constData(), &folder) != 0
        || ::chown(QFile::encodeName(database).constData(), folder.st_uid, folder.st_gid) != 0) {
        host.error = QStringLiteral("the database could not be handed over");
        return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_BlogPages(benchmark::State &state, Server server)
{
    BlogHost *host = hostFor(server);
    const int comments = int(state.range(0));
    if (!host || !fill(*host, comments)) {
        state.SkipWithError(host ? qPrintable(host->error) : "the server could not be started");
        return;
    }
    std::vector<double> pages;
    std::vector<double> counts;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const QByteArray page = get(host->port, "/zu_blog/zu_blog.php?action=list&blog_id=news");
        pages.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        const QByteArray count = get(host->port, "/zu_blog/zu_blog.php?action=count&blog_id=news");
        counts.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!page.contains(countOf(comments)) || !count.contains(countOf(comments))) {
            state.SkipWithError("the blog answered no count");
            return;
        }
    }
    const double firstPage = median(pages);
    const double count = median(counts);
    if (comments == 1000) {
        host->firstPageAt1000 = firstPage;
        host->countAt1000 = count;
    }
    state.counters["first_page_ms"] = firstPage;
    state.counters["count_ms"] = count;
    state.counters["first_page_to_1000"] = host->firstPageAt1000 > 0 ? firstPage / host->firstPageAt1000 : 0.0;
    state.counters["count_to_1000"] = host->countAt1000 > 0 ? count / host->countAt1000 : 0.0;
    state.counters["disk_kb"] = double(TestFiles::diskBytes(host->records + QStringLiteral("/blog"))) / 1024.0;
}
// A connection to 127.0.0.1:port from the loopback address from, blocking;
// closed with the object, invalid (-1) where it could not be made.
class PostConnection
{
public:
    PostConnection(quint32 from, quint16 port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(from);
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_port = htons(port);
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd >= 0
            && (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                || ::connect(m_fd, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    PostConnection(const PostConnection &) = delete;
    PostConnection &operator=(const PostConnection &) = delete;
    ~PostConnection() { closeNow(); }
    int fd() const { return m_fd; }
    void closeNow()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // What the server answered so far.
    QByteArray reply;

private:
    int m_fd = -1;
};

// Posts one comment to each of blogs at once, each from a loopback address
// no other post of the benchmarks comes from, their connections made
// first: the time from the first post sent until each is answered, in
// milliseconds, in the order of blogs; none where one was not kept. Each
// answer is taken as it comes, whichever comes first, so that reading one
// does not delay the time of another.
// A post of the benchmark: the blog, and the port of the server of its site.
struct BlogPost
{
    quint16 port = 0;
    QByteArray blog;
    bool operator<(const BlogPost &other) const
    {
        return std::tie(port, blog) < std::tie(other.port, other.blog);
    }
};

std::vector<double> postAtOnce(const QList<BlogPost> &blogPosts)
{
    static std::atomic<quint32> next{0};
    std::vector<std::unique_ptr<PostConnection>> posts;
    QList<QByteArray> requests;
    for (const BlogPost &post : blogPosts) {
        const QByteArray &blog = post.blog;
        const quint32 n = next++;
        posts.push_back(std::make_unique<PostConnection>(
            (127u << 24) + ((20u + n / 62500u) << 16) + ((n / 250u % 250u) << 8) + n % 250u + 1u, post.port));
        if (posts.back()->fd() < 0)
            return {};
        const QByteArray body = "blog_id=" + blog + "&author=Ann&url=&message=Comment+" + QByteArray::number(n);
        requests << "POST /zu_blog/zu_blog.php?action=post HTTP/1.0\r\nHost: 127.0.0.1\r\n"
                    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }
    QElapsedTimer timer;
    timer.start();
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const QByteArray &request = requests.at(int(i));
        if (::send(posts[i]->fd(), request.constData(), std::size_t(request.size()), MSG_NOSIGNAL)
            != request.size())
            return {};
    }
    std::vector<double> answered(posts.size(), -1.0);
    std::size_t open = posts.size();
    std::vector<pollfd> waited;
    while (open > 0) {
        waited.clear();
        for (const std::unique_ptr<PostConnection> &post : posts) {
            if (post->fd() >= 0)
                waited.push_back(pollfd{post->fd(), POLLIN, 0});
        }
        if (::poll(waited.data(), nfds_t(waited.size()), 30000) <= 0)
            return {};
        for (std::size_t i = 0; i < posts.size(); ++i) {
            const auto ready = std::find_if(waited.cbegin(), waited.cend(), [&](const pollfd &one) {
                return one.fd == posts[i]->fd() && one.revents != 0;
            });
            if (posts[i]->fd() < 0 || ready == waited.cend())
                continue;
            char bytes[4096];
            const ssize_t got = ::recv(posts[i]->fd(), bytes, sizeof bytes, 0);
            if (got > 0) {
                posts[i]->reply.append(bytes, int(got));
                continue;
            }
            // Answered whole (HTTP/1.0: the server closes), or cut.
            answered[i] = double(timer.nsecsElapsed()) / 1e6;
            posts[i]->closeNow();
            --open;
        }
    }
    for (const std::unique_ptr<PostConnection> &post : posts) {
        if (!post->reply.contains("\"success\":true"))
            return {};
    }
    return answered;
}

// What a run of the two-blog benchmarks posts, postsToABlog() posts to each
// blog: to one blog of the site ("one" and the run's number), to two blogs
// of the site ("a" and "b" with it), or to a blog of the site ("c") and one
// of another site of servers of its own ("b").
enum class PostedBlogs { OneBlog, TwoBlogs, TwoSites };

QList<BlogPost> postedBlogs(PostedBlogs blogs, int run, quint16 port, quint16 otherSite)
{
    const QByteArray number = QByteArray::number(run);
    QList<BlogPost> posted;
    for (int i = 0; i < postsToABlog(); ++i) {
        switch (blogs) {
        case PostedBlogs::OneBlog:
            posted << BlogPost{port, "one" + number};
            break;
        case PostedBlogs::TwoBlogs:
            posted << BlogPost{port, "a" + number} << BlogPost{port, "b" + number};
            break;
        case PostedBlogs::TwoSites:
            posted << BlogPost{port, "c" + number} << BlogPost{otherSite, "b" + number};
            break;
        }
    }
    return posted;
}

// Of posts to blogs at once: the time until the last post to each of the
// blogs is answered (the time of the blog's posts), by blog.
using BlogTimes = std::map<BlogPost, double>;

// The times of the blogs of posted, posted at once, their blogs numbered,
// and their first comments kept, beforehand, out of the time of state;
// none where a post was not kept.
BlogTimes timedPosts(benchmark::State &state, const QList<BlogPost> &posted)
{
    state.PauseTiming();
    QList<BlogPost> first;
    for (const BlogPost &post : posted) {
        if (std::find_if(first.cbegin(), first.cend(), [&](const BlogPost &one) {
                return !(one < post) && !(post < one);
            }) == first.cend())
            first << post;
    }
    const bool numbered = !postAtOnce(first).empty();
    // Each blog's posts come from a client of their own, as its visitors
    // are: no blog's answers wait to be read behind another's.
    std::map<BlogPost, QList<BlogPost>> byBlog;
    for (const BlogPost &post : posted)
        byBlog[post] << post;
    std::map<BlogPost, std::vector<double>> answered;
    for (const auto &blog : byBlog)
        answered[blog.first];
    std::atomic<int> waiting{int(byBlog.size())};
    std::vector<std::thread> clients;
    state.ResumeTiming();
    for (const auto &blog : byBlog) {
        std::vector<double> &answers = answered[blog.first];
        const QList<BlogPost> &posts = blog.second;
        clients.emplace_back([&waiting, &answers, &posts, numbered] {
            // All start together.
            --waiting;
            while (waiting.load() > 0)
                std::this_thread::yield();
            if (numbered)
                answers = postAtOnce(posts);
        });
    }
    for (std::thread &client : clients)
        client.join();
    BlogTimes times;
    for (const auto &blog : answered) {
        if (blog.second.empty())
            return BlogTimes();
        times[blog.first] = *std::max_element(blog.second.cbegin(), blog.second.cend());
    }
    return times;
}

// The time until the last post of a run is answered.
double lastAnswer(const BlogTimes &times)
{
    double last = 0.0;
    for (const auto &blog : times)
        last = std::max(last, blog.second);
    return last;
}

void BM_BlogPosts(benchmark::State &state, Server server, int blogs, Server otherSite)
{
    // The median time of one_blog.
    static double oneBlog = 0.0;
    BlogHost *host = hostFor(server);
    BlogHost *other = host && blogs == 2 ? hostFor(otherSite) : host;
    if (!host || !other) {
        state.SkipWithError(qPrintable(blogHosts()[host ? otherSite : server]->error));
        return;
    }
    std::vector<double> times;
    // Of two blogs: the time of each blog's posts, that of the posts to one
    // blog of the same run, and the ratios of the two; those of the posts
    // to blogs of two sites of the same run, and the ratios of each blog's
    // to theirs.
    std::vector<double> blogTimes;
    std::vector<double> oneBlogTimes;
    std::vector<double> ratios;
    std::vector<double> twoSitesTimes;
    std::vector<double> twoSitesRatios;
    for (auto _ : state) {
        if (host->postRuns == PostRuns) {
            state.SkipWithError("every blog of the site took its posts");
            return;
        }
        const int thisRun = host->postRuns++;
        // The posts to two blogs of the site are measured beside those to
        // one blog and to blogs of two sites of the same run, in an order
        // that turns from run to run: what else the machine runs meanwhile
        // weighs on all alike.
        std::vector<PostedBlogs> order{PostedBlogs::TwoBlogs};
        if (blogs == 2) {
            order = {PostedBlogs::OneBlog, PostedBlogs::TwoBlogs, PostedBlogs::TwoSites};
            std::rotate(order.begin(), order.begin() + thisRun % 3, order.end());
            if (thisRun / 3 % 2 == 1)
                std::reverse(order.begin(), order.end());
        }
        std::map<PostedBlogs, BlogTimes> took;
        for (const PostedBlogs posted : order) {
            took[posted] = timedPosts(state, postedBlogs(blogs == 1 ? PostedBlogs::OneBlog : posted, thisRun,
                                                         host->port, other->port));
            if (int(took[posted].size()) != (blogs == 1 || posted == PostedBlogs::OneBlog ? 1 : 2)) {
                state.SkipWithError("a post was not kept");
                return;
            }
        }
        const BlogTimes &measured = took[PostedBlogs::TwoBlogs];
        times.push_back(lastAnswer(measured));
        if (blogs == 1) {
            blogTimes.push_back(lastAnswer(measured));
            continue;
        }
        const double beside = lastAnswer(took[PostedBlogs::OneBlog]);
        // Each blog of the site beside the blog of the two sites' run in
        // its place: "a" beside "c", "b" beside the other site's "b".
        std::vector<double> twoSites;
        for (const auto &blog : took[PostedBlogs::TwoSites])
            twoSites.push_back(blog.second);
        std::sort(twoSites.begin(), twoSites.end());
        std::vector<double> twoBlogs;
        for (const auto &blog : measured) {
            blogTimes.push_back(blog.second);
            ratios.push_back(blog.second / beside);
            twoBlogs.push_back(blog.second);
        }
        std::sort(twoBlogs.begin(), twoBlogs.end());
        for (std::size_t i = 0; i < twoBlogs.size(); ++i)
            twoSitesRatios.push_back(twoBlogs[i] / twoSites[i]);
        oneBlogTimes.push_back(beside);
        twoSitesTimes.push_back(lastAnswer(took[PostedBlogs::TwoSites]));
    }
    const double ms = median(times);
    if (blogs == 1 && server == Server::FpmPosts)
        oneBlog = ms;
    state.counters["cpus"] = givenCpus();
    state.counters["posts_to_a_blog"] = postsToABlog();
    state.counters["ms"] = ms;
    state.counters["blog_ms"] = median(blogTimes);
    state.counters["to_one_blog"] = oneBlog > 0 ? ms / oneBlog : 0.0;
    state.counters["one_blog_ms"] = blogs == 2 ? median(oneBlogTimes) : ms;
    state.counters["to_one_blog_beside"] = blogs == 2 ? median(ratios) : 1.0;
    state.counters["two_sites_ms"] = blogs == 2 ? median(twoSitesTimes) : 0.0;
    state.counters["to_two_sites_beside"] = blogs == 2 ? median(twoSitesRatios) : 1.0;
    double load = 0.0;
    state.counters["load"] = ::getloadavg(&load, 1) == 1 ? load : -1.0;
}
BENCHMARK_CAPTURE(BM_BlogPosts, one_blog, Server::FpmPosts, 1, Server::FpmPosts)
    ->Unit(benchmark::kMillisecond)->Iterations(OneBlogRuns)->UseRealTime();
BENCHMARK_CAPTURE(BM_BlogPosts, two_blogs, Server::FpmPosts, 2, Server::FpmPostsOtherSite)
    ->Unit(benchmark::kMillisecond)->Iterations(TwoBlogRuns)->UseRealTime();
BENCHMARK_CAPTURE(BM_BlogPosts, two_blogs_shared_lock, Server::FpmPostsSharedLock, 2,
                  Server::FpmPostsSharedLockOtherSite)
    ->Unit(benchmark::kMillisecond)->Iterations(TwoBlogRuns)->UseRealTime();

BENCHMARK_CAPTURE(BM_BlogPages, php_s, Server::Php)
    ->Arg(10)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMillisecond)->Iterations(201)->UseRealTime();
BENCHMARK_CAPTURE(BM_BlogPages, php_fpm, Server::Fpm)
    ->Arg(10)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(50000)
    ->Unit(benchmark::kMillisecond)->Iterations(201)->UseRealTime();
BENCHMARK_CAPTURE(BM_BlogPages, mysql, Server::Mysql)
    ->Arg(10)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(50000)
    ->Unit(benchmark::kMillisecond)->Iterations(201)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int result = runBenchmarks(argc, argv);
    // The servers stop, and their logs are read, while Qt still runs.
    blogHosts().clear();
    return result;
}
