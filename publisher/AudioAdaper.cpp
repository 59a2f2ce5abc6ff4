/*
 * Passes the audio listener a plain on/off pause; nested Pause calls are not counted here.
 */
#include "publisher/AudioAdaper.h"

#include "engine/audio/AudioListener.h"

void AudioAdaper::Pause() { engine::AudioListener::SetPause(true); }
void AudioAdaper::Reset() { engine::AudioListener::SetPause(false); }
void AudioAdaper::SetGameSound() { engine::AudioListener::SetPause(false); }
