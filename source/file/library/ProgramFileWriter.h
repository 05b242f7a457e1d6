#pragma once

#include "data/records/ProgramData.h"
#include "file/io/FileWriter.h"

namespace x48061_file
{
/** Writes a program file holding one program. */
class ProgramFileWriter : public file::FileWriter
{
public:
    explicit ProgramFileWriter (const x48061_data::ProgramData* source);

    int write (const juce::File& file) override;

private:
    const x48061_data::ProgramData* source;
};
} // namespace x48061_file
