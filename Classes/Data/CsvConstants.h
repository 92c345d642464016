#pragma once

// File names and column keys of the CSV tables.
namespace CsvConstants {

// Table files; only Hint, Item and Condition are loaded.
namespace FileName {
inline constexpr char HINT[] = "Hint.csv";
inline constexpr char ITEM[] = "Item.csv";
inline constexpr char CONDITION[] = "Condition.csv";
inline constexpr char SENTENCE[] = "Sentence.csv";
inline constexpr char EN_HINT[] = "Hint_English.csv";
}  // namespace FileName

// Column key of the id, shared by every table.
namespace Keys {
inline constexpr char ID[] = "id";
}  // namespace Keys

// Columns of "Hint.csv".
namespace Keys::Hint {
inline constexpr char TEXT[] = "text";
inline constexpr char FILENAME[] = "fileName";
inline constexpr char CONDITION_ID[] = "conditionId";
inline constexpr char CONDITION_KEY[] = "conditionKey";
inline constexpr char IS_OPEN[] = "isOpen";
}  // namespace Keys::Hint

// Columns of "Item.csv".
namespace Keys::Item {
inline constexpr char IS_GET[] = "isGet";
inline constexpr char IS_USE[] = "isUse";
}  // namespace Keys::Item

// Columns of "Condition.csv".
namespace Keys::Condition {
inline constexpr char IS_COMPLATE[] = "isComplate";
}  // namespace Keys::Condition

}  // namespace CsvConstants
