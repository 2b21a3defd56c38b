// The game's sound through Web Audio (WebAudioEngine.cpp calls this): sounds are read from the
// module's package files and decoded once; effects and music each go through their own gain.
// Browsers start a page's sound only from a touch, click or key: until the first one nothing plays,
// and the music asked for meanwhile starts then.
'use strict';
class TobbleAudio {
  constructor(module) {
    this.module = module;
    this.context = null;
    this.gains = null;
    this.volumes = {effects: 1, music: 1};
    this.decoded = new Map();  // path -> Promise of an AudioBuffer
    this.effects = new Map();  // id -> {source, path, loop}
    this.pausedLoops = [];
    this.music = null;         // {path, source, startedAt, offset, paused}
    const unlock = () => this.unlock();
    for (const type of ['touchend', 'mousedown', 'keydown']) window.addEventListener(type, unlock, true);
  }

  unlock() {
    if (!this.context) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      this.context = new Context();
      this.gains = {effects: this.context.createGain(), music: this.context.createGain()};
      for (const kind of ['effects', 'music']) {
        this.gains[kind].gain.value = this.volumes[kind];
        this.gains[kind].connect(this.context.destination);
      }
      if (this.music && !this.music.paused) this.startMusic();
    }
    if (this.context.state === 'suspended') this.context.resume();
  }

  buffer(path) {
    if (!this.decoded.has(path)) {
      let bytes;
      try {
        bytes = this.module.FS.readFile(path);
      } catch (error) {
        console.warn('tobble: no sound ' + path);
        this.decoded.set(path, Promise.resolve(null));
        return this.decoded.get(path);
      }
      const copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      this.decoded.set(path, this.context.decodeAudioData(copy).catch(() => {
        console.warn('tobble: the browser cannot decode ' + path);
        return null;
      }));
    }
    return this.decoded.get(path);
  }

  preload(path) {
    if (this.context) this.buffer(path);
  }

  playEffect(id, path, loop) {
    if (!this.context) return;
    const effect = {source: null, path, loop};
    this.effects.set(id, effect);
    this.buffer(path).then(buffer => {
      if (!buffer || this.effects.get(id) !== effect) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      source.connect(this.gains.effects);
      source.onended = () => {
        if (this.effects.get(id) === effect) this.effects.delete(id);
      };
      effect.source = source;
      source.start();
    });
  }

  stopEffect(id) {
    const effect = this.effects.get(id);
    this.effects.delete(id);
    if (effect && effect.source) effect.source.stop();
  }

  stopAllEffects() {
    for (const id of [...this.effects.keys()]) this.stopEffect(id);
    this.pausedLoops = [];
  }

  // Paused, short effects end; looping ones start again on resuming.
  pauseEffects(paused) {
    if (paused) {
      const loops = [...this.effects].filter(([, effect]) => effect.loop);
      this.stopAllEffects();
      this.pausedLoops = loops;
    } else {
      const loops = this.pausedLoops;
      this.pausedLoops = [];
      for (const [id, effect] of loops) this.playEffect(id, effect.path, true);
    }
  }

  setVolume(music, volume) {
    const kind = music ? 'music' : 'effects';
    this.volumes[kind] = volume;
    if (this.gains) this.gains[kind].gain.value = volume;
  }

  playMusic(path) {
    this.stopMusic();
    this.music = {path, source: null, startedAt: 0, offset: 0, paused: false};
    if (this.context) this.startMusic();
  }

  startMusic() {
    const music = this.music;
    this.buffer(music.path).then(buffer => {
      if (!buffer || this.music !== music || music.paused || music.source) return;
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = true;
      source.connect(this.gains.music);
      music.source = source;
      music.startedAt = this.context.currentTime - music.offset;
      source.start(0, music.offset % buffer.duration);
    });
  }

  stopMusic() {
    if (this.music && this.music.source) this.music.source.stop();
    this.music = null;
  }

  // Paused music goes on from where it was.
  pauseMusic(paused) {
    const music = this.music;
    if (!music || music.paused === paused) return;
    music.paused = paused;
    if (paused) {
      if (music.source) {
        music.offset = this.context.currentTime - music.startedAt;
        music.source.stop();
        music.source = null;
      }
    } else if (this.context) {
      this.startMusic();
    }
  }
}
