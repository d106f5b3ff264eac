// The table of files embedded from assets/ (generated at build time).
#pragma once

namespace qv {

// One embedded file: its path relative to assets/ and its bytes.
struct AssetEntry {
    const char* path;
    const unsigned char* begin;
    const unsigned char* end;
};

// Every embedded file, in path order, ended by a row whose path is null.
extern const AssetEntry kAssetTable[];

}  // namespace qv
