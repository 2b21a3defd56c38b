#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace logic::shop {

// Brings one item type's catalogue up to date: the packaged copy (replaced by every update of the
// game) and the stored copy (the player's ownership and choices) become the one dictionary the
// game uses. The wearable and interior readers differ only in how an existing item is merged and
// in the wearable's conversion of its first file format.
class ShopDictionaryReader {
public:
    // `packagedName` is relative to the package's catalogue folder, `storedName` a file name in the
    // writable folder.
    ShopDictionaryReader(std::string packagedName, std::string storedName);
    virtual ~ShopDictionaryReader() = default;
    ShopDictionaryReader(const ShopDictionaryReader&) = delete;
    ShopDictionaryReader& operator=(const ShopDictionaryReader&) = delete;

    // The merged and cleaned catalogue, autoreleased. A stored copy that cannot be read is moved
    // aside (same name + ".broken") and the packaged copy is used. Null only when neither copy
    // can be read.
    engine::Dictionary* readCCDictionary();

    // The stored copy at an absolute path; null (logged) when it is not a dictionary plist.
    engine::Dictionary* readExternalPlist(const std::string& absolutePath);
    // The packaged copy at a package-relative path; null (logged) when it cannot be read.
    engine::Dictionary* readInternalPlist(const std::string& packagePath);

    // Merges a newer packaged catalogue into the stored one, in place: new items arrive marked
    // new; ownership, choice and level locks the player has are kept.
    void updatePlist(engine::Dictionary* stored, engine::Dictionary* packaged);
    // Removes every item with a pattern picture that the package lacks, and the item "string".
    void checkAndFixPlist(engine::Dictionary* catalogue);

    const std::string& storedPath() const { return storedPath_; }
    const std::string& packagedPath() const { return packagedPath_; }

protected:
    // The wearable reader converts a first-format stored copy; the result replaces the stored one.
    // Null means "no conversion: merge".
    virtual engine::Dictionary* convertedCatalogue(engine::Dictionary* stored, engine::Dictionary* packaged,
                                                   double storedVersion, double packagedVersion);
    // Called for an item both copies list, before it stops counting as new.
    virtual void mergeExistingItem(engine::Dictionary* storedItem, const engine::Dictionary* packagedItem);

private:
    // Prices and level locks that are not whole numbers in range (a broken or edited file) take the
    // packaged copy's value, else 0, each with one log line.
    void checkNumbers(engine::Dictionary* catalogue, const engine::Dictionary* packaged) const;
    engine::Dictionary* upgraded(engine::Dictionary* stored, engine::Dictionary* packaged);
    void keepBrokenStoredCopyAside();

    std::string packagedPath_;
    std::string storedPath_;
};

}  // namespace logic::shop
