// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reader of the descriptor language that font descriptors are written in.
//
// A descriptor is a sequence of commands; each command is tokenised into a
// list of data elements (element 0 is the command name) and handed to
// HandleCommand, which a concrete reader implements. Values are either
// immediate (a token starting with a digit, "-", "+" or a quote) or names of
// defines. Errors stop reading; Error() keeps the last message.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

class DataElement {
public:
    explicit DataElement(bool list) : isList(list) {}
    virtual ~DataElement() = default;
    virtual std::unique_ptr<DataElement> Duplicate() const = 0;

    const bool isList;
};

class SingleDataElementW final : public DataElement {
public:
    SingleDataElementW() : DataElement(false) {}
    explicit SingleDataElementW(std::wstring value) : DataElement(false), string(std::move(value)) {}
    std::unique_ptr<DataElement> Duplicate() const override;

    std::wstring string;
};

class ListDataElement final : public DataElement {
public:
    ListDataElement() : DataElement(true) {}
    ListDataElement(const ListDataElement& other);
    ListDataElement& operator=(const ListDataElement& other);
    std::unique_ptr<DataElement> Duplicate() const override;

    std::vector<std::unique_ptr<DataElement>> list;
};

class DescParserW {
public:
    enum Flags {
        CMDSEP_SEMICOLON = 1,  // a semicolon outside quotes ends a command
        CMDSEP_NO_INDENT = 2,  // a line starting without white space ends the pending command
    };

    // Descriptor data may be hostile: these bound what one descriptor can build.
    static constexpr int kMaxListDepth = 32;
    static constexpr size_t kMaxDefines = 65536;
    static constexpr size_t kMaxDefineElements = size_t(1) << 21;  // all defines together

    DescParserW() = default;
    virtual ~DescParserW() = default;
    DescParserW(const DescParserW&) = delete;
    DescParserW& operator=(const DescParserW&) = delete;

    // Stores the message; always false, so that handlers can `return Error(...)`.
    virtual bool Error(const std::wstring& message);
    // The define of the upper-cased name, or null.
    virtual DataElement* Dereference(const std::wstring& name);
    virtual bool HandleCommand(const ListDataElement& command) = 0;

    // Reads every command of the text; false at the first one that fails.
    bool LoadDescriptorText(std::wstring_view text);

    // Descriptor bytes as characters: UTF-16 after a byte-order mark (FF FE
    // little-endian, FE FF big-endian), otherwise one character per byte.
    static std::wstring DecodeDescriptorBytes(const std::vector<uint8_t>& bytes);

    static bool IsImmediate(const std::wstring& token);
    // Drops the enclosing quotes; a doubled quote character inside stands for one.
    static std::wstring Unquote(const std::wstring& token);
    static std::wstring ToUpper(std::wstring text);
    // Optional "-", decimal digits, or "0x"/"0X" and hexadecimal digits.
    static bool StringToInt(const std::wstring& text, int* value);
    static bool StringToDouble(const std::wstring& text, double* value);

    int flags = CMDSEP_SEMICOLON;
    std::wstring error;
    int currentLineNum = 0;    // line on which the command being read began
    std::wstring currentLine;  // text of the command being read
    std::map<std::wstring, std::unique_ptr<DataElement>> defines;

protected:
    // Value conversions. Names are resolved through the defines; a missing
    // define reports "Unable to Dereference" and the conversion fails.
    // The vector forms keep the items converted before a failing one.
    bool DataToString(const DataElement* element, std::wstring* value);
    bool DataToInt(const DataElement* element, int* value);
    bool DataToDouble(const DataElement* element, double* value);
    bool DataToList(const DataElement* element, const ListDataElement** list);
    bool DataToStringVector(const DataElement* element, std::vector<std::wstring>* values);
    bool DataToIntVector(const DataElement* element, std::vector<int>* values);
    bool DataToDoubleVector(const DataElement* element, std::vector<double>* values);

    // A name parameter: a single token taken as written (unquoted), upper-cased.
    static bool DataToName(const DataElement* element, std::wstring* name);

    // Stores a copy of value under the name with every name inside resolved.
    bool SetDefine(const std::wstring& name, const DataElement& value);
    bool HandleDefine(const ListDataElement& command);

    // The message of a failed value: a missing define's own message stays,
    // anything else becomes "Invalid Paramater Type".
    bool ParamError();

private:
    bool ParseCommand();
    bool ParseToList(const std::wstring& text, size_t& pos, ListDataElement& out, int depth);
    std::unique_ptr<DataElement> Resolve(const DataElement& value, int depth, size_t& budget);
    const DataElement* ResolveName(const std::wstring& name);

    bool dereferenceFailed = false;
    size_t defineElements = 0;
};

}  // namespace Qorlu
