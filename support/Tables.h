#pragma once

#include <array>
#include <cstddef>
#include <utility>

// Constant tables whose row count the compiler checks. A std::array given a row too few
// compiles and fills the missing row with zeros; these helpers take the rows as written and
// refuse to compile unless there is exactly one row for every place.

// Tables indexed by an enum whose last member is Count.
template <class Enum>
inline constexpr std::size_t CountOf = static_cast<std::size_t>(Enum::Count);

template <class Enum, class Row>
using EnumTable = std::array<Row, CountOf<Enum>>;

template <class Enum>
[[nodiscard]] constexpr std::size_t RowIndex(Enum value)
{
    return static_cast<std::size_t>(value);
}

// One row per enumerator, in the enum's order.
template <class Enum, class Row, std::size_t Rows>
[[nodiscard]] consteval EnumTable<Enum, Row> MakeTable(const Row (&rows)[Rows])
{
    static_assert(Rows == CountOf<Enum>, "the table needs exactly one row for every member of its enum");
    return [&rows]<std::size_t... Index>(std::index_sequence<Index...>) {
        return EnumTable<Enum, Row>{{rows[Index]...}};
    }(std::make_index_sequence<Rows>{});
}

// Tables indexed by a number 1..Count, so that code reads like the rules; element 0 is an
// empty row that nothing reads.
template <std::size_t Count, class Row, std::size_t Rows>
[[nodiscard]] consteval std::array<Row, Count + 1> MakeNumberedTable(const Row (&rows)[Rows])
{
    static_assert(Rows == Count, "the table needs exactly one row for every number from 1");
    return [&rows]<std::size_t... Index>(std::index_sequence<Index...>) {
        return std::array<Row, Count + 1>{{Row{}, rows[Index]...}};
    }(std::make_index_sequence<Rows>{});
}
