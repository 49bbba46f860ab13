#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cctype>
#include <ostream>
#include <string>

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Names each instance of a table-driven test after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        std::string out;
        for (const char c : std::string(info.param.name)) {
            out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return out;
    }
};
