// The audio handlers of an application. Each longer form falls back on the next shorter one.
#pragma once

class ofBaseSoundInput {
public:
    virtual ~ofBaseSoundInput() = default;

    virtual void audioIn(float* samples, int frames, int channels, int /*device*/,
                         unsigned long long /*tick*/) {
        audioIn(samples, frames, channels);
    }
    virtual void audioIn(float* samples, int frames, int channels) {
        audioReceived(samples, frames, channels);
    }
    virtual void audioReceived(float* /*samples*/, int /*frames*/, int /*channels*/) {}
};

class ofBaseSoundOutput {
public:
    virtual ~ofBaseSoundOutput() = default;

    virtual void audioOut(float* samples, int frames, int channels, int /*device*/,
                          unsigned long long /*tick*/) {
        audioOut(samples, frames, channels);
    }
    virtual void audioOut(float* samples, int frames, int channels) {
        audioRequested(samples, frames, channels);
    }
    virtual void audioRequested(float* /*samples*/, int /*frames*/, int /*channels*/) {}
};
