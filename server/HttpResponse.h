#pragma once

#include <string>

#include "server/HeaderList.h"

namespace tessera::cloud {

// The answer a route builds; the server writes it out.
struct HttpResponse {
    int status = 200;
    HeaderList headers;
    std::string body;

    void setHeader(const std::string& name, const std::string& value) { headers.set(name, value); }
    void setContent(std::string content, const std::string& contentType) {
        body = std::move(content);
        headers.set("Content-Type", contentType);
    }
};

}  // namespace tessera::cloud
