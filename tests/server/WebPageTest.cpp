// The browser game's files served beside the API: only files inside the folder, with the page's
// security headers; CORS only for the origins named.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

// Binary mode keeps the bytes as given on every platform, which the size and content checks rely
// on. The temporary stream is closed at the end of the statement, so the file is complete on
// return.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class WebPageTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the service is already up when the files
    // appear. The tests therefore also rely on it finding files created after its start.
    WebPageTest() {
        writeFile(page_.path() / "index.html", "<!doctype html><title>Tessera</title>");
        // The explicit length is needed because the first byte is zero: without it the string
        // would be empty.
        writeFile(page_.path() / "tessera.wasm", std::string("\0asm\1\0\0\0", 8));
        writeFile(page_.path() / "sw.js", "self.addEventListener('fetch', () => {});");
        writeFile(page_.path() / "manifest.webmanifest", R"({"name":"Tessera"})");
        writeFile(page_.path() / "levels" / "1", "LEVEL 1\n");
        writeFile(outside_.path() / "secret", "not for the web");
        // Both links sit inside the page folder under harmless names but lead out of it, one as a
        // file and one as a directory. The second needs the levels folder, which writing levels/1
        // has created.
        std::filesystem::create_symlink(outside_.path() / "secret", page_.path() / "leak");
        std::filesystem::create_directory_symlink(outside_.path(), page_.path() / "levels" / "more");
    }

    TempDir page_;
    TempDir outside_;
    // Declared after page_, because the lambda reads its path while the service is being
    // constructed.
    TestService service_{[this](ServiceConfig& c) {
        c.webDir = page_.path();
        c.allowedOrigins = {"https://play.example.com"};
    }};
};

TEST_F(WebPageTest, ServesTheFilesWithTheirTypesAndTheSecurityHeaders) {
    struct Case {
        std::string path;
        std::string contentType;
    };
    // The root path serves index.html, and a file without an extension, such as levels/1, goes out
    // as plain text.
    const std::vector<Case> cases = {
        {"/", "text/html; charset=utf-8"},
        {"/index.html", "text/html; charset=utf-8"},
        {"/tessera.wasm", "application/wasm"},
        {"/sw.js", "text/javascript; charset=utf-8"},
        {"/manifest.webmanifest", "application/manifest+json"},
        {"/levels/1", "text/plain; charset=utf-8"},
    };
    auto client = service_.client();
    for (const auto& c : cases) {
        auto got = client.Get(c.path);
        ASSERT_TRUE(got) << c.path;
        EXPECT_EQ(got->status, 200) << c.path;
        EXPECT_EQ(got->get_header_value("Content-Type"), c.contentType) << c.path;
        EXPECT_EQ(got->get_header_value("X-Content-Type-Options"), "nosniff") << c.path;
        // no-cache lets a browser keep its copy but makes it ask again before using it, which the
        // ETag keeps cheap.
        EXPECT_EQ(got->get_header_value("Cache-Control"), "no-cache") << c.path;
        EXPECT_FALSE(got->get_header_value("Referrer-Policy").empty()) << c.path;
        auto csp = got->get_header_value("Content-Security-Policy");
        // The semicolon in the first part pins the end of script-src: a further source added after
        // 'wasm-unsafe-eval' would fail the test.
        for (const char* part : {"script-src 'self' 'wasm-unsafe-eval';", "object-src 'none'",
                                 "frame-ancestors 'none'", "base-uri 'none'"})
            EXPECT_NE(csp.find(part), std::string::npos) << c.path << ": " << part;
        EXPECT_EQ(csp.find("unsafe-inline"), std::string::npos) << c.path;
    }
    EXPECT_EQ(client.Get("/tessera.wasm")->body, std::string("\0asm\1\0\0\0", 8));
}

TEST_F(WebPageTest, AnUnchangedFileIsAnswered304AndHeadSendsNoBody) {
    auto client = service_.client();
    auto head = client.Head("/tessera.wasm");
    EXPECT_EQ(head->status, 200);
    // HEAD reports the size that GET would send, 8 bytes, while the body stays empty.
    EXPECT_EQ(head->get_header_value("Content-Length"), "8");
    EXPECT_TRUE(head->body.empty());
    auto first = client.Get("/index.html");
    // Sending the ETag back says which copy the client holds; as the file is unchanged, the answer
    // carries no content.
    auto again = client.Get("/index.html", {{"If-None-Match", first->get_header_value("ETag")}});
    EXPECT_EQ(again->status, 304);
    EXPECT_TRUE(again->body.empty());
}

TEST_F(WebPageTest, NoPathLeavesTheFolder) {
    auto client = service_.client();
    // The client would otherwise encode paths itself, and sequences such as %2F would not reach
    // the server as written here.
    client.set_url_encode(false);
    // The list covers plain and encoded dot segments, encoded slashes and backslashes, both links,
    // a directory, a missing file and an encoded zero byte. Some of these point at real files
    // inside the folder, such as /levels%2f1, and must be refused all the same.
    for (const std::string path :
         {"/../secret", "/levels/../../secret", "/levels/..%2F..%2Fsecret", "/%2e%2e/secret", "/levels%2f1",
          "/levels%5c1", "/leak", "/levels/more/secret", "/levels", "/missing.js", "/index.html%00.js"}) {
        auto got = client.Get(path);
        ASSERT_TRUE(got) << path;
        // Either refusal is accepted, as what matters is that no file is served; the body check
        // also catches the outside text inside an error page.
        EXPECT_TRUE(got->status == 400 || got->status == 404) << path << " -> " << got->status;
        EXPECT_EQ(got->body.find("not for the web"), std::string::npos) << path;
    }
}

// Serving a folder must not shadow the API: without a token the account path still answers 401,
// where a file lookup would give 404.
TEST_F(WebPageTest, TheApiStaysTheApi) {
    auto client = service_.client();
    EXPECT_EQ(client.Get("/v1/accounts/me")->status, 401);
    EXPECT_EQ(client.Get("/healthz")->status, 200);
}

TEST_F(WebPageTest, CorsAnswersOnlyTheNamedOrigin) {
    auto client = service_.client();
    // A browser sends this preflight before a cross-origin PUT with these headers, and goes ahead
    // only if origin, method and headers are all allowed.
    const httplib::Headers preflight = {{"Access-Control-Request-Method", "PUT"},
                                        {"Access-Control-Request-Headers", "authorization, if-match"}};
    auto headers = [&](const std::string& origin) {
        auto h = preflight;
        h.emplace("Origin", origin);
        return h;
    };
    auto allowed = client.Options("/v1/db/users/x", headers("https://play.example.com"));
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->status, 204);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "https://play.example.com");
    EXPECT_NE(allowed->get_header_value("Access-Control-Allow-Methods").find("PUT"), std::string::npos);
    EXPECT_NE(allowed->get_header_value("Access-Control-Allow-Headers").find("If-Match"), std::string::npos);

    // A refused origin gets no allow header at all, so the browser blocks the real request.
    auto other = client.Options("/v1/db/users/x", headers("https://evil.example.com"));
    EXPECT_EQ(other->status, 403);
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));

    auto get = client.Get("/healthz", {{"Origin", "https://play.example.com"}});
    EXPECT_EQ(get->get_header_value("Access-Control-Allow-Origin"), "https://play.example.com");
    // Scripts on another origin cannot read ETag unless it is exposed, and they need it to fill in
    // If-Match.
    EXPECT_NE(get->get_header_value("Access-Control-Expose-Headers").find("ETag"), std::string::npos);
    EXPECT_FALSE(client.Get("/healthz", {{"Origin", "https://evil.example.com"}})
                     ->has_header("Access-Control-Allow-Origin"));
}

// The default settings name neither an origin nor a web folder, so the CORS header is absent and
// /index.html is not found.
TEST(WebPageOptionsTest, WithoutAllowedOriginsNoCorsIsAnswered) {
    TestService service;
    auto got = service.client().Get("/healthz", {{"Origin", "https://play.example.com"}});
    EXPECT_FALSE(got->has_header("Access-Control-Allow-Origin"));
    EXPECT_EQ(service.client().Get("/index.html")->status, 404);
}

}  // namespace
}  // namespace tessera::cloud::test
