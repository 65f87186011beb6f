// Where the project lies, and how the file names stored in it relate to that. GUI thread only.
#pragma once

#include <string>
#include <string_view>

class QImage;

// Both are absolute, or empty while unknown. The directory ends with its separator.
const std::string& ProjectFileName();
const std::string& ProjectDirectory();

// The directory becomes the file's.
void SetProjectFileName(const std::string& name);
// The directory stays.
void ForgetProjectFileName();
void SetProjectDirectory(const std::string& directory);

// Everything up to and including the last separator.
std::string ExtractPath(std::string_view name);
std::string RemoveExtension(std::string_view name);

// As a project stores it: a file in the project's directory goes by its bare name.
std::string RelativeFileName(const std::string& name);
// As it is opened.
std::string AbsoluteFileName(const std::string& name);

// Tries the name as stored, then in the project's directory. A null image if neither loads.
QImage LoadPicture(const std::string& name);
