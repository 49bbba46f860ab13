#pragma once

// What table-driven tests share: cases named after their rows, and rows and texts printed
// readably in failure messages. Needs GoogleTest and Qt Core only.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

// Prints a row by its `name`. Use it in the row's own namespace, where GoogleTest looks:
//   QVTEST_PRINTS_NAME(FlowRow);
#define QVTEST_PRINTS_NAME(Row)                             \
    inline void PrintTo(const Row& row, std::ostream* os) { \
        *os << row.name;                                    \
    }                                                       \
    static_assert(true)

namespace qvtest {

// A test name made of a row's name: anything but a letter or a digit becomes '_'.
inline std::string caseName(std::string_view name) {
    std::string out;
    for (const char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// Names each instance of a table-driven test after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return caseName(info.param.name);
    }
};

}  // namespace qvtest
