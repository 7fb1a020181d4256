#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Data.h"
#include "engine/assets/Schema.h"

class Asset;
class Object;

// Reads parsed content into described fields, and reports each mistake with its file and place. A class with a
// shorthand of its own has `void Read(const Data&, ContentReader&)` in place of Describe.
class ContentReader {
public:
    // `scope` is the object that references to other objects start from, when a template is read.
    ContentReader(Asset& asset, std::string place = {}, Object* scope = nullptr);

    template <class T>
    void Read(T& value, const Data& data) {
        Read(&value, ValueTypeOf<T>::value, data);
    }
    // The same for a member of the value being read, so that errors name it.
    template <class T>
    void ReadMember(T& value, const Data& member) {
        ReadAt(member.key, &value, ValueTypeOf<T>::value, member);
    }
    void ReadFields(void* instance, const TypeInfo& type, const Data& data);

    void Error(const Data& where, std::string_view message) const;
    // An error unless the value is of that kind; says whether it is.
    bool Expect(const Data& data, Data::Kind kind) const;

private:
    void Read(void* value, const ValueType& type, const Data& data);
    void ReadAt(std::string_view step, void* value, const ValueType& type, const Data& data);
    void ReadList(void* value, const ValueType& type, const Data& data);
    void ReadNumbers(float* numbers, std::size_t least, std::size_t most, const Data& data);
    void ReadColor(Color& color, const Data& data);
    void ReadEnum(void* value, const ValueType& type, const Data& data);
    void ReadAsset(void* value, const ValueType& type, const Data& data);
    void ReadHandle(HandleBase& handle, const ValueType& type, const Data& data);
    void ReadBinding(EventBase& event, const Data& data);
    Tracked* FindReceiver(std::string_view objectName, std::string_view className, const Data& data);
    Object* FindObject(std::string_view name, const Data& data);

    Asset& asset;
    std::string place;
    Object* scope;
};
