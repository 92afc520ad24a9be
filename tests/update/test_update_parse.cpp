// The update check's pure parts on inline texts: the request, the response parser, the
// product-information reader, dates, versions, names, signatures, and random input.
#include "tests/support/fuzz.h"
#include "tests/update/test_key.h"
#include "update/http_parse.h"
#include "update/web_file_info.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace qn::update;

namespace {

using State = ResponseParser::State;

TEST(HttpRequest, GetLineHostAndEmptyLineOnly)
{
    struct Row {
        const char* name;
        const char* url;
        bool proxy;
        const char* expected;
    };
    const Row rows[] = {
        {"path and query", "http://example.test/a/b.html?x=1", false,
         "GET /a/b.html?x=1 HTTP/1.0\r\nHost: example.test\r\n\r\n"},
        {"no path", "http://example.test", false, "GET / HTTP/1.0\r\nHost: example.test\r\n\r\n"},
        {"fragment never sent", "http://example.test/p.html#top", false,
         "GET /p.html HTTP/1.0\r\nHost: example.test\r\n\r\n"},
        {"a port of its own goes with the host", "http://example.test:8080/p", false,
         "GET /p HTTP/1.0\r\nHost: example.test:8080\r\n\r\n"},
        {"the scheme's own port does not", "http://example.test:80/p", false,
         "GET /p HTTP/1.0\r\nHost: example.test\r\n\r\n"},
        {"https on 443 neither", "https://example.test:443/p", false,
         "GET /p HTTP/1.0\r\nHost: example.test\r\n\r\n"},
        {"https on 80 does", "https://example.test:80/p", false,
         "GET /p HTTP/1.0\r\nHost: example.test:80\r\n\r\n"},
        {"IPv6 literal in brackets", "http://[::1]:8080/p", false,
         "GET /p HTTP/1.0\r\nHost: [::1]:8080\r\n\r\n"},
        {"proxy: whole address", "http://example.test:8080/a?b=c", true,
         "GET http://example.test:8080/a?b=c HTTP/1.0\r\nHost: example.test:8080\r\n\r\n"},
        {"proxy: no password, no fragment", "http://me:secret@example.test/a#f", true,
         "GET http://example.test/a HTTP/1.0\r\nHost: example.test\r\n\r\n"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BuildRequest(QUrl(QLatin1String(r.url)), r.proxy), QByteArray(r.expected))
            << r.name;
    EXPECT_EQ(BuildConnectRequest(QUrl(QStringLiteral("https://example.test/info.html"))),
              QByteArray("CONNECT example.test:443 HTTP/1.0\r\nHost: example.test:443\r\n\r\n"));
    EXPECT_EQ(BuildConnectRequest(QUrl(QStringLiteral("https://example.test:8443/"))),
              QByteArray("CONNECT example.test:8443 HTTP/1.0\r\nHost: example.test:8443\r\n\r\n"));
}

TEST(HttpResponse, StatusLines)
{
    struct Row {
        const char* line;
        int code; // 0: not a status line
        const char* reason;
    };
    const Row rows[] = {
        {"HTTP/1.0 200 OK", 200, "OK"},
        {"HTTP/1.1 404 Not Found", 404, "Not Found"},
        {"HTTP/1.0 302", 302, ""},
        {"HTTP/1.0 500 Internal Server Error", 500, "Internal Server Error"},
        {"HTTP/2 200 OK", 0, ""},
        {"http/1.0 200 OK", 0, ""},
        {"HTTP/1.0 2000 OK", 0, ""},
        {"HTTP/1.0 2x0 OK", 0, ""},
        {"HTTP/1.0 -20 OK", 0, ""},
        {"HTTP/1.0 099 Low", 0, ""},
        {"HTTP/1.0 ", 0, ""},
        {"", 0, ""},
        {"<html>", 0, ""},
    };
    for (const Row& r : rows) {
        const auto status = ParseStatusLine(QByteArray(r.line));
        if (r.code == 0) {
            EXPECT_FALSE(status) << r.line;
            continue;
        }
        ASSERT_TRUE(status) << r.line;
        EXPECT_EQ(status->code, r.code) << r.line;
        EXPECT_EQ(status->reason, QLatin1String(r.reason)) << r.line;
    }
}

// Feeds the text in pieces of `step` bytes (all at once for 0) and closes the connection.
struct Fed {
    State state;
    QByteArray body;
    int code;
};

Fed feedAll(const QByteArray& text, qsizetype step, std::optional<qint64> limit = 1024 * 1024)
{
    ResponseParser parser(limit);
    QByteArray body;
    if (step == 0)
        body += parser.feed(text);
    for (qsizetype at = 0; step > 0 && at < text.size(); at += step)
        body += parser.feed(text.mid(at, step));
    parser.finish();
    return {parser.state(), body, parser.status().code};
}

TEST(HttpResponse, BodiesWithAndWithoutLength)
{
    struct Row {
        const char* name;
        QByteArray text;
        State state;
        QByteArray body;
    };
    const QByteArray tenMegabytes(10 * 1024 * 1024, 'p');
    const Row rows[] = {
        {"announced length", "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello", State::Done,
         "hello"},
        {"bytes after the announced end dropped",
         "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nhello", State::Done, "he"},
        {"no length: up to the close", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nabc", State::Done,
         "abc"},
        {"bare line feeds", "HTTP/1.0 200 OK\nServer: x\n\nabc", State::Done, "abc"},
        {"the first empty line ends the headers", "HTTP/1.0 200 OK\n\nbody\r\n\r\nmore",
         State::Done, "body\r\n\r\nmore"},
        {"mixed line ends", "HTTP/1.0 200 OK\r\nA: b\n\r\nxyz", State::Done, "xyz"},
        {"60 KB of headers", "HTTP/1.0 200 OK\r\nX: " + QByteArray(60000, 'h') + "\r\n\r\nok",
         State::Done, "ok"},
        {"empty body", "HTTP/1.0 204 No Content\r\nContent-Length: 0\r\n\r\n", State::Done, ""},
        {"header name in any case", "HTTP/1.0 200 OK\r\nCONTENT-length: 3\r\n\r\nabcdef",
         State::Done, "abc"},
        {"body shorter than announced",
         "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc",
         State::Failed,
         {}},
        {"length no number",
         "HTTP/1.0 200 OK\r\nContent-Length: ten\r\n\r\nabc",
         State::Failed,
         {}},
        {"negative length", "HTTP/1.0 200 OK\r\nContent-Length: -5\r\n\r\nabc", State::Failed, {}},
        {"no status line", "\r\n\r\nbody", State::Failed, {}},
        {"garbage bytes", QByteArray("\x01\x02\xff not http\r\n\r\n"), State::Failed, {}},
        {"closed before any answer", "", State::Failed, {}},
        {"closed inside the headers", "HTTP/1.0 200 OK\r\nContent-Le", State::Failed, {}},
        {"huge header",
         "HTTP/1.0 200 OK\r\nX: " + QByteArray(70000, 'h') + "\r\n\r\nabc",
         State::Failed,
         {}},
        {"10 MB page announced",
         "HTTP/1.0 200 OK\r\nContent-Length: 10485760\r\n\r\nabc",
         State::Failed,
         {}},
        {"10 MB page unannounced", "HTTP/1.0 200 OK\r\n\r\n" + tenMegabytes, State::Failed, {}},
    };
    for (const Row& r : rows) {
        for (const qsizetype step : {qsizetype(0), qsizetype(1), qsizetype(7)}) {
            if (step == 1 && r.text.size() > 100000)
                continue; // byte by byte through 10 MB proves nothing more
            const Fed fed = feedAll(r.text, step);
            EXPECT_EQ(fed.state, r.state) << r.name << ", pieces of " << step;
            if (r.state == State::Done) {
                EXPECT_EQ(fed.body, r.body) << r.name << ", pieces of " << step;
            }
        }
    }
    // A download into a file has no memory limit.
    EXPECT_EQ(feedAll("HTTP/1.0 200 OK\r\n\r\n" + tenMegabytes, 0, std::nullopt).body.size(),
              tenMegabytes.size());
}

TEST(HttpResponse, HeadersAndStatusAreKept)
{
    ResponseParser parser;
    parser.feed("HTTP/1.1 302 Found\r\nLOCATION:  /next.html \r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(parser.state(), State::Done);
    EXPECT_EQ(parser.status().code, 302);
    EXPECT_EQ(parser.status().reason, QStringLiteral("Found"));
    EXPECT_EQ(parser.header("location"), QStringLiteral("/next.html"));
    EXPECT_EQ(parser.contentLength(), 0);
    EXPECT_TRUE(parser.header("server").isEmpty());
}

TEST(InfoPage, MetaRule)
{
    const QStringList tags = TWebFileInfo::infoTags();
    struct Row {
        const char* name;
        const char* page;
        const char* tag;
        const char* value; // nullptr: not read
    };
    const Row rows[] = {
        {"HTML meta element", "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.03\">", "version",
         "1.0.03"},
        {"META HTTP-EQUIV in any case", "<meta http-equiv=\"version\" CONTENT=\"1.0.03\">",
         "version", "1.0.03"},
        {"mixed case", "<Meta Http-Equiv=\"date\" CONTENT=\"July 13, 1999\">", "date",
         "July 13, 1999"},
        {"CONTENT= only in upper case", "<META HTTP-EQUIV=\"version\" content=\"1.0.03\">",
         "version", nullptr},
        {"tag names exact", "<META HTTP-EQUIV=\"Version\" CONTENT=\"9\">", "version", nullptr},
        {"blank before the equals sign", "<META HTTP-EQUIV = \"version\" CONTENT=\"9\">", "version",
         nullptr},
        {"no quotation mark after the equals sign", "<META HTTP-EQUIV=version CONTENT=\"9\">",
         "version", nullptr},
        {"content without its closing mark", "<META HTTP-EQUIV=\"version\" CONTENT=\"9>", "version",
         nullptr},
        {"an unknown tag", "<META HTTP-EQUIV=\"colour\" CONTENT=\"red\">", "colour", nullptr},
        {"only the first META of a line",
         "<META HTTP-EQUIV=\"readme\" CONTENT=\"a\"><META HTTP-EQUIV=\"author\" CONTENT=\"b\">",
         "author", nullptr},
        {"first of a line read", "<META HTTP-EQUIV=\"readme\" CONTENT=\"a\"><META x>", "readme",
         "a"},
        {"a later line replaces an earlier one",
         "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.03\">\r\n"
         "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.04\">",
         "version", "1.0.04"},
        {"lines end in CR alone", "x\r<META HTTP-EQUIV=\"url\" CONTENT=\"http://h/s.exe\">\ry",
         "url", "http://h/s.exe"},
        {"empty content", "<META HTTP-EQUIV=\"version\" CONTENT=\"\">", "version", ""},
        {"plain text file", "META HTTP-EQUIV=\"signature\" then CONTENT=\"ab\" anywhere",
         "signature", "ab"},
    };
    for (const Row& r : rows) {
        const auto values = ReadInfoTags(QLatin1String(r.page), tags);
        const auto it = values.find(QLatin1String(r.tag));
        if (!r.value) {
            EXPECT_EQ(it, values.end()) << r.name;
            continue;
        }
        ASSERT_NE(it, values.end()) << r.name;
        EXPECT_EQ(it->second, QLatin1String(r.value)) << r.name;
    }
}

TEST(InfoPage, Dates)
{
    struct Row {
        const char* text;
        QDate date; // invalid: refused
    };
    const Row rows[] = {
        {"July 13, 1999", QDate(1999, 7, 13)},
        {"JUL 13, 1999", QDate(1999, 7, 13)},
        {"julember 13, 1999", QDate(1999, 7, 13)}, // the first three letters decide
        {"December 08, 2026", QDate(2026, 12, 8)},
        {"February 29, 2000", QDate(2000, 2, 29)},
        {"February 29, 1999", {}},
        {"July 3, 1999", {}},
        {"July 13,1999", {}},
        {"July 13, 99", {}},
        {"July 13, 1999 ", {}},
        {"Smarch 13, 1999", {}},
        {"13 July, 1999", {}},
        {"July +1, 1999", {}},
        {"", {}},
    };
    for (const Row& r : rows) {
        const auto date = ParseInfoDate(QLatin1String(r.text));
        if (r.date.isValid())
            EXPECT_EQ(date, r.date) << r.text;
        else
            EXPECT_FALSE(date) << r.text;
    }
}

TEST(InfoPage, VersionsAgainst1_0_02)
{
    struct Row {
        const char* server;
        bool update;
    };
    const Row rows[] = {
        {"1.0.03", true},
        {"1.1", true},
        {"2", true},
        {"10.0", true},
        {"1.0.02", false},
        {"1.0.1", false},
        {"0.9.9", false},
        {"1.0.2", false},
        {"", false},
        {"abc", false},
        {"1.0.x3", false},
        {"1", false},                       // out of parts: 0 from there on, never newer
        {"99999999999999999999999", false}, // no whole number: 0
    };
    for (const Row& r : rows)
        EXPECT_EQ(IsNewerVersion(QStringLiteral("1.0.02"), QLatin1String(r.server)), r.update)
            << r.server;
}

TEST(Download, NamesProgressAndSignatures)
{
    struct Name {
        const char* chosen;
        int filter;
        const char* saved;
    };
    const Name names[] = {
        {"/d/setup", 0, "/d/setup.EXE"},     {"/d/setup", 1, "/d/setup.ZIP"},
        {"/d/setup", 2, "/d/setup"},         {"/d/setup.msi", 0, "/d/setup.msi"},
        {"/d/setup.zip", 0, "/d/setup.zip"}, {"/d/", 0, "/d/"},
    };
    for (const Name& n : names)
        EXPECT_EQ(WithFilterExtension(QLatin1String(n.chosen), n.filter), QLatin1String(n.saved))
            << n.chosen << " under filter " << n.filter;

    EXPECT_EQ(ProgressText(524288, 1048576),
              QStringLiteral("524,288 of 1,048,576 bytes received."));
    EXPECT_EQ(ProgressText(0, 0), QStringLiteral("0 of 0 bytes received."));
    EXPECT_EQ(ProgressText(1234567, -1), QStringLiteral("1,234,567 bytes received."));

    const TestKey key;
    const QByteArray data("installer bytes");
    const QByteArray signature = key.sign(data);
    EXPECT_EQ(DecodeSignature(QString::fromLatin1(signature.toHex())), signature);
    EXPECT_EQ(DecodeSignature(QString::fromLatin1(" " + signature.toBase64() + "\n")), signature);
    EXPECT_TRUE(DecodeSignature(QStringLiteral("not a signature!")).isEmpty());
    EXPECT_TRUE(VerifyEd25519(data, signature, key.publicKey()));
    EXPECT_FALSE(VerifyEd25519(data + 'x', signature, key.publicKey()));
    EXPECT_FALSE(VerifyEd25519(data, signature, TestKey().publicKey()));
    EXPECT_FALSE(VerifyEd25519(data, signature.left(63), key.publicKey()));
    EXPECT_FALSE(VerifyEd25519(data, QByteArray(), key.publicKey()));
    EXPECT_FALSE(VerifyEd25519(data, signature, QByteArray(32, '\0')));
    EXPECT_EQ(ReleasePublicKey().size(), 32);
}

// The release script's line for the page verifies in the program, under the key it prints.
TEST(Download, TheSigningScriptsLineVerifies)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xxd")).isEmpty())
        GTEST_SKIP() << "needs the openssl and xxd commands";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString key = dir.filePath(QStringLiteral("release.pem"));
    const QString file = dir.filePath(QStringLiteral("setup.bin"));
    const auto run = [](const QString& program, const QStringList& args) {
        QProcess process;
        process.start(program, args);
        process.waitForFinished(20000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    };
    run(QStringLiteral("openssl"), {QStringLiteral("genpkey"), QStringLiteral("-algorithm"),
                                    QStringLiteral("ed25519"), QStringLiteral("-out"), key});
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const QByteArray data = QByteArray(70000, 'r') + "end";
    out.write(data);
    out.close();
    const QString script = QStringLiteral(QUENNARY_SOURCE_DIR "/scripts/sign-release.sh");
    const QString line = QString::fromLatin1(run(script, {key, file}));
    const QByteArray publicKey =
        QByteArray::fromHex(run(script, {QStringLiteral("--public"), key}).trimmed());
    const auto values = ReadInfoTags(line, TWebFileInfo::infoTags());
    ASSERT_EQ(values.count(QStringLiteral("signature")), 1u) << line.toStdString();
    const QByteArray signature = DecodeSignature(values.at(QStringLiteral("signature")));
    EXPECT_TRUE(VerifyEd25519(data, signature, publicKey));
    EXPECT_FALSE(VerifyEd25519(data + '!', signature, publicKey));
}

// ---------------------------------------------------------------------------------------
// Random and mutated input: no crash, no hang, and the parser always comes to an end.

QByteArray mutate(fuzz::Rng& rng, QByteArray text)
{
    for (std::size_t n = 1 + rng.below(4); n > 0; --n) {
        const auto at =
            static_cast<qsizetype>(rng.below(static_cast<std::size_t>(text.size()) + 1));
        switch (rng.below(5)) {
        case 0: // flip a bit
            if (at < text.size())
                text[at] = static_cast<char>(text[at] ^ (1 << rng.below(8)));
            break;
        case 1: // drop a run
            text.remove(at, static_cast<qsizetype>(rng.below(20)));
            break;
        case 2: // insert a random byte
            text.insert(at, static_cast<char>(rng.below(256)));
            break;
        case 3: // repeat a run
            text.insert(at, text.mid(at, static_cast<qsizetype>(rng.below(40))));
            break;
        default: // cut the end off
            text.truncate(at);
        }
    }
    return text;
}

TEST(Fuzz, ResponseParserAndInfoReaderNeverCrashOrHang)
{
    fuzz::Rng rng(51);
    static const char* const pieces[] = {"HTTP/1.0 ",
                                         "HTTP/1.1 ",
                                         "200 OK",
                                         "404 x",
                                         "\r\n",
                                         "\n",
                                         "Content-Length: ",
                                         "99999999999",
                                         "-5",
                                         "Location: ",
                                         "<META HTTP-EQUIV=\"",
                                         "version",
                                         "\" CONTENT=\"",
                                         "\">",
                                         "\xff\xfe",
                                         "1.0.03",
                                         ":",
                                         " ",
                                         "\r"};
    const QByteArray seeds[] = {
        "HTTP/1.0 200 OK\r\nContent-Length: 61\r\n\r\n"
        "<META HTTP-EQUIV=\"version\" CONTENT=\"1.0.03\">\n<p>news</p>\n",
        "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1/x\r\n\r\n",
        "HTTP/1.0 200 OK\nServer: s\n\n<meta http-equiv=\"url\" CONTENT=\"http://h/s.exe\">",
    };
    const QStringList tags = TWebFileInfo::infoTags();
    const auto start = std::chrono::steady_clock::now();
    constexpr int kInputs = 120000;
    for (int i = 0; i < kInputs; ++i) {
        QByteArray text;
        if (i % 2 == 0) {
            text = mutate(rng, seeds[rng.below(std::size(seeds))]);
        } else {
            for (std::size_t n = rng.below(12); n > 0; --n)
                text += pieces[rng.below(std::size(pieces))];
            if (rng.chance(0.2))
                text += QByteArray(static_cast<qsizetype>(rng.below(200)),
                                   static_cast<char>(rng.below(256)));
        }
        ResponseParser parser(1024);
        QByteArray body;
        for (qsizetype at = 0; at < text.size();) {
            const auto chunk = static_cast<qsizetype>(1 + rng.below(16));
            body += parser.feed(text.mid(at, chunk));
            at += chunk;
        }
        parser.finish();
        ASSERT_TRUE(parser.state() == State::Done || parser.state() == State::Failed)
            << text.toHex().toStdString();
        if (parser.state() == State::Done) {
            EXPECT_EQ(body.size(), parser.received());
            EXPECT_LE(body.size(), 1024);
            if (parser.contentLength()) {
                EXPECT_EQ(parser.received(), *parser.contentLength());
            }
        }
        const auto values = ReadInfoTags(QString::fromLatin1(text), tags);
        for (const auto& [name, value] : values) {
            EXPECT_TRUE(tags.contains(name));
            EXPECT_FALSE(value.contains(QLatin1Char('"')));
        }
        IsNewerVersion(QString::fromLatin1(text.left(12)), QString::fromLatin1(text.right(12)));
        ParseInfoDate(QString::fromLatin1(text.left(24)));
        ParseStatusLine(text.left(40));
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
