"""Debian's Chromium, headless with its software WebGL, driven through the DevTools protocol over
a pipe (--remote-debugging-pipe): no driver library and no network port."""
import base64
import json
import os
import shutil
import subprocess
import tempfile


class ProtocolError(RuntimeError):
    pass


class Chromium:
    def __init__(self, executable: str = "/usr/bin/chromium"):
        self.profile = tempfile.mkdtemp(prefix="tobble-chromium-")
        commands_read, self._commands = os.pipe()
        self._replies, replies_write = os.pipe()
        arguments = [executable, "--headless=new", "--remote-debugging-pipe", f"--user-data-dir={self.profile}",
                     "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--no-first-run", "--no-default-browser-check", "--disable-quic",
                     "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                     "--autoplay-policy=user-gesture-required", "about:blank"]
        # The sandbox cannot start as root; everyone else keeps it.
        if os.getuid() == 0:
            arguments.insert(1, "--no-sandbox")

        def pipes_as_three_and_four():
            # Moved out of the way first: either end may already sit at 3 or 4.
            commands, replies = os.dup(commands_read), os.dup(replies_write)
            os.dup2(commands, 3)
            os.dup2(replies, 4)

        # The pipes' own descriptors close on exec; the copies at 3 and 4 stay open.
        self.process = subprocess.Popen(arguments, close_fds=False, preexec_fn=pipes_as_three_and_four,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(commands_read)
        os.close(replies_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []  # (session, method, params) not yet taken

    def close(self):
        try:
            self.send("Browser.close")
        except (ProtocolError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._commands)
        os.close(self._replies)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._replies, 1 << 20)
            if not chunk:
                raise ProtocolError("Chromium closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method: str, params: dict | None = None, session: str | None = None) -> dict:
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read_message()
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise ProtocolError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            if "method" in reply:
                self.events.append((reply.get("sessionId"), reply["method"], reply.get("params", {})))

    def take_events(self, session: str, method: str) -> list:
        taken = [params for s, m, params in self.events if s == session and m == method]
        self.events = [e for e in self.events if not (e[0] == session and e[1] == method)]
        return taken

    def new_page(self, width: int, height: int, scale: float = 1, mobile: bool = False) -> "Page":
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        page = Page(self, target, session)
        for domain in ("Page", "Runtime", "Log"):
            page.send(f"{domain}.enable")
        page.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        return page


class Page:
    def __init__(self, browser: Chromium, target: str, session: str):
        self.browser, self.target, self.session = browser, target, session

    def send(self, method: str, params: dict | None = None) -> dict:
        return self.browser.send(method, params, self.session)

    def close(self):
        self.browser.send("Target.closeTarget", {"targetId": self.target})

    def navigate(self, url: str):
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.send("Page.reload", {"ignoreCache": False})

    def evaluate(self, expression: str):
        result = self.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression[:80]}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, condition: str, timeout_ms: int = 20000) -> bool:
        """Polls the page until the JavaScript condition holds; False when the time ran out."""
        return self.evaluate(f"""(async () => {{
            const end = Date.now() + {timeout_ms};
            for (;;) {{
                try {{ if ({condition}) return true; }} catch (error) {{}}
                if (Date.now() > end) return false;
                await new Promise(resolve => setTimeout(resolve, 25));
            }}
        }})()""")

    def touch(self, x: float, y: float, finger: int = 1):
        """A tap of one finger at CSS pixels from the page's top-left corner."""
        point = [{"x": x, "y": y, "id": finger}]
        self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.frames(2)
        self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def click(self, x: float, y: float):
        """A click of the mouse's left button at CSS pixels from the page's top-left corner."""
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            self.frames(2)

    def key(self, key: str, code: int):
        """A press and release of the key named as the DOM names it, with its Windows key code."""
        for kind in ("keyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": key,
                                                 "windowsVirtualKeyCode": code})
        self.frames(2)

    def frames(self, count: int):
        """Waits for the browser to show `count` more animation frames."""
        self.evaluate(f"""new Promise(resolve => {{
            let left = {count};
            const next = () => --left <= 0 ? resolve() : requestAnimationFrame(next);
            requestAnimationFrame(next);
        }})""")

    def screenshot(self, path: str):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def console_problems(self) -> list[str]:
        """Console errors and uncaught exceptions since the last call."""
        problems = []
        for params in self.browser.take_events(self.session, "Runtime.consoleAPICalled"):
            if params["type"] in ("error", "assert"):
                problems.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        for params in self.browser.take_events(self.session, "Runtime.exceptionThrown"):
            problems.append(params["exceptionDetails"].get("exception", {}).get("description", "exception"))
        for params in self.browser.take_events(self.session, "Log.entryAdded"):
            entry = params["entry"]
            # The browser's own look for an icon beside a document that names none.
            if entry["level"] == "error" and not entry.get("url", "").endswith("/favicon.ico"):
                problems.append(entry["text"] + " " + entry.get("url", ""))
        return problems
