#!/usr/bin/python3
"""Writes vectors.json, the question-content vectors that content_crypto_test reads.

Run it again from the repository root with Debian's python3-cryptography:

    /usr/bin/python3 tests/crypto/make_vectors.py

The vectors are made here, outside the client's code, the way the service encrypts. Nonces
are fixed (taken from each vector's name), so the output only changes when this script does.
"""

import base64
import hashlib
import json
import pathlib

from cryptography.hazmat.primitives import hashes, hmac
from cryptography.hazmat.primitives.ciphers.aead import AESGCM

# Not the build's settings: the tests hand these to the client. The secret's '+', '/' and '='
# show that its characters are the key bytes, not Base64 to decode.
SECRET = "Vect0r+Secret/For+Content=Decryption+Tests/01234"
LABEL = "vectors-qc-v1:"
JTI = "sessie-7f3a91"
OTHER_JTI = "sessie-b20c44"

assert len(SECRET) == 48 and len(LABEL) == 14


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def token_from_payload(encoded_payload):
    header = b64url(b'{"alg":"HS256","typ":"JWT"}')
    signature = b64url(hashlib.sha256(f"{header}.{encoded_payload}".encode()).digest())
    return f"{header}.{encoded_payload}.{signature}"


def token(payload):
    return token_from_payload(b64url(json.dumps(payload, ensure_ascii=False).encode()))


def key_for(jti):
    mac = hmac.HMAC(SECRET.encode(), hashes.SHA256())
    mac.update((LABEL + jti).encode())
    return mac.finalize()


def nonce(name):
    return hashlib.sha256(name.encode()).digest()[:12]


def sealed(name, plaintext_bytes, jti=JTI):
    """nonce | ciphertext | tag, as the bytes behind an enc1 value."""
    n = nonce(name)
    return n + AESGCM(key_for(jti)).encrypt(n, plaintext_bytes, None)


def enc1(data):
    return "enc1:" + base64.b64encode(data).decode()


def encrypt(name, text, jti=JTI):
    return enc1(sealed(name, text.encode(), jti))


def flipped(data, index):
    changed = bytearray(data)
    changed[index] ^= 0x01
    return bytes(changed)


def succeeds(name, value, plaintext):
    return {"name": name, "value": value, "plaintext": plaintext}


def fails(name, value):
    return {"name": name, "value": value, "fails": True}


def value_vectors():
    ok = sealed("to flip", "Welke stof is een base?".encode())
    unpadded = encrypt("unpadded", "Zonder opvulling").rstrip("=")
    assert len(unpadded.removeprefix("enc1:")) % 4 != 0
    url_alphabet = None
    for i in range(100):
        candidate = encrypt(f"url alphabet {i}", "Ander alfabet")
        if "+" in candidate or "/" in candidate:
            url_alphabet = candidate.replace("+", "-").replace("/", "_")
            break
    assert url_alphabet
    line_break = encrypt("line break", "Regel")
    return [
        succeeds("ASCII text", encrypt("ASCII text", "Wat is de hoofdstad van Frankrijk?"),
                 "Wat is de hoofdstad van Frankrijk?"),
        succeeds("non-ASCII text", encrypt("non-ASCII text", "Één café, naïeve cliënt — 20 °C, π ≈ 3,14 𝛑 ✓"),
                 "Één café, naïeve cliënt — 20 °C, π ≈ 3,14 𝛑 ✓"),
        succeeds("HTML", encrypt("HTML", '<p>Los op: <b>x² &amp; y</b><br/><img src="a.png"></p>'),
                 '<p>Los op: <b>x² &amp; y</b><br/><img src="a.png"></p>'),
        succeeds("empty plaintext (28 bytes)", encrypt("empty plaintext", ""), ""),
        succeeds("leading byte order mark kept", encrypt("bom", "\ufeffTekst"), "\ufeffTekst"),
        fails("27 bytes", enc1(sealed("short", b"")[:27])),
        fails("nothing after the prefix", "enc1:"),
        fails("flipped nonce byte", enc1(flipped(ok, 3))),
        fails("flipped ciphertext byte", enc1(flipped(ok, 12 + 5))),
        fails("flipped tag byte", enc1(flipped(ok, len(ok) - 1))),
        fails("tag cut off", enc1(ok[:-1])),
        fails("encrypted under another jti", encrypt("other jti", "Andere sleutel", OTHER_JTI)),
        fails("invalid UTF-8", enc1(sealed("invalid utf8", b"abc\xff"))),
        fails("UTF-8 cut off at the end", enc1(sealed("cut utf8", b"caf\xc3"))),
        fails("UTF-8 surrogate", enc1(sealed("surrogate", b"\xed\xa0\x80"))),
        fails("bad Base64 character", "enc1:" + "@" * 40),
        fails("Base64 without padding", unpadded),
        fails("Base64url alphabet", url_alphabet),
        fails("Base64 with a line break", line_break[:30] + "\n" + line_break[30:]),
    ]


def payload_of_length_mod_3(jti, remainder):
    """A payload whose JSON length leaves the given remainder by 3, so that its Base64url
    text needs 0, 2 or 1 padding characters."""
    for filler in range(10):
        payload = {"sub": "4711" + "x" * filler, "jti": jti}
        if len(json.dumps(payload).encode()) % 3 == remainder:
            return payload
    raise AssertionError


def accepted(name, jti, token_text):
    return {"name": name, "token": token_text, "jti": jti,
            "sample": encrypt("sample " + name, "Voorbeeld " + name, jti),
            "plaintext": "Voorbeeld " + name}


def refused(name, token_text, error=None):
    return {"name": name, "token": token_text, "error": error}


def token_vectors():
    url_jti = "??>>~~??"
    url_payload = b64url(json.dumps({"jti": url_jti}).encode())
    assert "-" in url_payload or "_" in url_payload
    padded = base64.urlsafe_b64encode(
        json.dumps(payload_of_length_mod_3("met-opvulling", 1)).encode()).decode()
    assert padded.endswith("=")
    main = token(payload_of_length_mod_3(JTI, 0))
    return [
        accepted("no padding needed", JTI, main),
        accepted("one padding character added", "sessie-pad-1",
                 token(payload_of_length_mod_3("sessie-pad-1", 2))),
        accepted("two padding characters added", "sessie-pad-2",
                 token(payload_of_length_mod_3("sessie-pad-2", 1))),
        accepted("payload sent with padding", "met-opvulling", token_from_payload(padded)),
        accepted("Base64url alphabet", url_jti, token_from_payload(url_payload)),
        accepted("non-ASCII jti", "sessie-ü-€", token({"jti": "sessie-ü-€"})),
        accepted("same jti, other signature", JTI, main.rsplit(".", 1)[0] + ".b3RoZXI"),
        accepted("other jti", OTHER_JTI, token({"jti": OTHER_JTI})),
        refused("empty token", "", "geen geldig token"),
        refused("two parts", main.rsplit(".", 1)[0], "geen geldig token"),
        refused("four parts", main + ".extra", "geen geldig token"),
        refused("jti absent", token({"sub": "4711"}), "token zonder jti"),
        refused("jti null", token({"jti": None}), "token zonder jti"),
        refused("jti a number", token({"jti": 7}), "token zonder jti"),
        refused("payload not Base64url", token_from_payload("e30!")),
        refused("payload not JSON", token_from_payload(b64url(b"jti"))),
    ]


def whole_answer():
    """A started test as the service sends it: plain and encrypted values mixed, and members
    that must be left alone even where they look encrypted."""
    lure = encrypt("lure", "Niet ontsleutelen")
    q1_text = "Welke <i>twee</i> getallen zijn priem?"
    q1_feedback = "<p>Een priemgetal heeft precies <b>twee</b> delers.</p>"
    answers1 = ["2 en 3", "4 en 9", "1 en 2", "6 en 7"]
    q2_feedback = "Vanwege de wet van Ohm: U = I · R."
    answer2 = "Spanning ÷ stroom"
    q3_text = "Noem de hoofdstad van België."
    plain = {
        "attemptToken": "a1b2c3",
        "title": lure,
        "questions": [
            {
                "id": 11, "subjectId": 3, "image": lure,
                "text": q1_text, "feedback": q1_feedback,
                "answers": [{"id": 110 + i, "text": t, "isCorrect": i == 0, "hint": lure}
                            for i, t in enumerate(answers1)],
            },
            {
                "id": 12, "subjectId": 3,
                "text": "Weerstand is …", "feedback": q2_feedback,
                "answers": [{"id": 120, "text": answer2, "isCorrect": True},
                            {"id": 121, "text": "Stroom × spanning", "isCorrect": False},
                            {"id": 122, "text": None, "isCorrect": False}],
            },
            {"id": 13, "subjectId": 4, "text": q3_text, "answers": None},
            {"id": 14, "subjectId": 4, "text": "", "feedback": None},
        ],
    }
    sent = json.loads(json.dumps(plain))
    q1, q2, q3, _ = sent["questions"]
    q1["text"] = encrypt("q1 text", q1_text)
    q1["feedback"] = encrypt("q1 feedback", q1_feedback)
    for i, answer in enumerate(q1["answers"]):
        answer["text"] = encrypt(f"q1 answer {i}", answer["text"])
    q2["feedback"] = encrypt("q2 feedback", q2_feedback)
    q2["answers"][0]["text"] = encrypt("q2 answer 0", answer2)
    q3["text"] = encrypt("q3 text", q3_text)
    expected = json.loads(json.dumps(plain))
    expected["questions"][2]["feedback"] = None
    return {"input": sent, "expected": expected}


def main():
    vectors = {
        "secret": SECRET,
        "label": LABEL,
        "token": token(payload_of_length_mod_3(JTI, 0)),
        "values": value_vectors(),
        "tokens": token_vectors(),
        "answer": whole_answer(),
    }
    out = pathlib.Path(__file__).with_name("vectors.json")
    text = json.dumps(vectors, ensure_ascii=False, indent=1)
    # Qt's JSON reader drops a raw U+FEFF inside a string; the escaped form survives.
    text = text.replace("\ufeff", "\\ufeff")
    out.write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
