#pragma once

/** Told when the user clicked one of the keyboard guide's octave selectors. */
class KbdDisplayComponentListener
{
public:
    virtual ~KbdDisplayComponentListener() = default;
    virtual void octaveSelected (int octave) = 0;
};
