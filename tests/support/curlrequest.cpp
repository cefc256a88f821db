#include "support/curlrequest.h"

#include "publishing/vfs/curllibraryuse.h"

#include <QList>
#include <QProcess>

#include <curl/curl.h>

#include <memory>

namespace {

constexpr long AnswerMilliseconds = 30000;

// What curl's own program makes of its options, for those the tests give:
// the cookies to send ("-b": a file, or the cookies themselves where the
// text holds a "="), the file to keep them in ("-c") and the form data
// ("--data" as written, "--data-urlencode" as name=encoded value), sent
// joined by "&" as a POST.
struct CurlOptions
{
    QByteArray cookieFile;
    QByteArray cookies;
    QByteArray cookieJar;
    QByteArray postData;
    bool posted = false;
};

void addData(CurlOptions *options, const QByteArray &part)
{
    if (options->posted)
        options->postData += '&';
    options->postData += part;
    options->posted = true;
}

QByteArray encoded(CURL *handle, const QByteArray &text)
{
    char *escaped = curl_easy_escape(handle, text.constData(), text.size());
    if (!escaped)
        return QByteArray();
    const QByteArray result(escaped);
    curl_free(escaped);
    return result;
}

// False for an option (or a form of one) read nowhere here.
bool readOptions(CURL *handle, const QStringList &extra, CurlOptions *options)
{
    for (int i = 0; i < extra.size(); ++i) {
        if (i + 1 >= extra.size())
            return false;
        const QString &option = extra.at(i);
        const QByteArray value = extra.at(++i).toUtf8();
        if (option == QLatin1String("-b")) {
            (value.contains('=') ? options->cookies : options->cookieFile) = value;
        } else if (option == QLatin1String("-c")) {
            options->cookieJar = value;
        } else if (option == QLatin1String("--data")) {
            // A leading "@" names a file to read.
            if (value.startsWith('@'))
                return false;
            addData(options, value);
        } else if (option == QLatin1String("--data-urlencode")) {
            // Only "name=content" and "=content": without a "=", an "@"
            // would name a file.
            const int equals = value.indexOf('=');
            if (equals < 0)
                return false;
            const QByteArray name = value.left(equals);
            const QByteArray content = encoded(handle, value.mid(equals + 1));
            addData(options, name.isEmpty() ? content : name + '=' + content);
        } else {
            return false;
        }
    }
    return true;
}

size_t appendTo(char *data, size_t size, size_t count, void *output)
{
    static_cast<QByteArray *>(output)->append(data, int(size * count));
    return size * count;
}

struct HandleCleanup
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};

// What "curl -s -i" writes for the request: every header line as it came
// (those of an interim answer too), then the body; empty when no answer
// came in time or an option is not one readOptions() knows (*known false).
QByteArray requestInProcess(const QString &url, const QStringList &extra, bool *known)
{
    const CurlLibraryUse library;
    const std::unique_ptr<CURL, HandleCleanup> handle(curl_easy_init());
    *known = false;
    if (!handle)
        return QByteArray();
    CurlOptions options;
    if (!readOptions(handle.get(), extra, &options))
        return QByteArray();
    *known = true;
    CURL *curl = handle.get();
    const QByteArray address = url.toUtf8();
    const QByteArray agent = QByteArray("curl/") + curl_version_info(CURLVERSION_NOW)->version;
    QByteArray output;
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, AnswerMilliseconds);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &output);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &output);
    if (!options.cookieFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, options.cookieFile.constData());
    if (!options.cookies.isEmpty())
        curl_easy_setopt(curl, CURLOPT_COOKIE, options.cookies.constData());
    if (!options.cookieJar.isEmpty())
        curl_easy_setopt(curl, CURLOPT_COOKIEJAR, options.cookieJar.constData());
    if (options.posted) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(options.postData.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.postData.constData());
    }
    // The program writes what it received before an error too, but nothing
    // is taken from a server that did not answer in time.
    if (curl_easy_perform(curl) == CURLE_OPERATION_TIMEDOUT)
        output.clear();
    return output;
}

QByteArray requestByProgram(const QString &url, const QStringList &extra)
{
    QProcess curl;
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-i"), QStringLiteral("-g"),
                          QStringLiteral("--path-as-is")};
    arguments += extra;
    arguments << url;
    curl.start(QStringLiteral("curl"), arguments);
    if (!curl.waitForFinished(int(AnswerMilliseconds)))
        return QByteArray();
    return curl.readAllStandardOutput();
}

} // namespace

CurlReply curlRequest(const QString &base, const QString &path, const QStringList &extra)
{
    const QString url = base + QStringLiteral("/") + path;
    // The library the program is built on, in this process: starting curl's
    // program for each request cost the server tests most of their time.
    bool known = false;
    QByteArray all = requestInProcess(url, extra, &known);
    if (!known)
        all = requestByProgram(url, extra);
    CurlReply reply;
    const int split = all.indexOf("\r\n\r\n");
    reply.headers = all.left(split);
    reply.body = split < 0 ? QByteArray() : all.mid(split + 4);
    const QList<QByteArray> status = reply.headers.split(' ');
    reply.status = status.size() > 1 ? status.at(1).toInt() : 0;
    return reply;
}
