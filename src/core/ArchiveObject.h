#pragma once
#include <functional>
#include <memory>
#include <string>

namespace quillon {

class CArchive;

// A class whose objects travel through the archive tagged with their class name.
class CArchiveObject {
public:
    virtual ~CArchiveObject() = default;
    virtual const char* ClassName() const = 0;
    // Reads or writes the object's body, depending on the archive's direction.
    virtual void Serialize(CArchive& ar) = 0;
};

// Makes an empty object of a stored class; nullptr for a class the reader does not know.
using ArchiveClassFactory = std::function<std::unique_ptr<CArchiveObject>(const std::string& className)>;

}  // namespace quillon
