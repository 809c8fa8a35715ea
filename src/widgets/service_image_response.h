#pragma once

#include <QImage>
#include <QQuickImageResponse>

#include <memory>
#include <mutex>

// One image that Qt's image reader asked the service image provider for. It lives on the
// reader's thread and the reader deletes it once it is finished; the load runs on the UI thread
// and reaches it only through its Link.
class ServiceImageResponse : public QQuickImageResponse
{
public:
    // What the load holds of its response: whether it is still wanted, and the way to hand it
    // the image. Once the reader cancelled or deleted the response, the link is cut and the
    // image is let go.
    class Link
    {
    public:
        explicit Link(ServiceImageResponse *response);
        bool wanted();
        // From any thread: the response finishes with `image` on its own thread.
        void deliver(const QImage &image);
        void cut();

    private:
        std::mutex _mutex;
        // Null once gone.
        ServiceImageResponse *_response;
    };

    ServiceImageResponse();
    ~ServiceImageResponse() override;

    std::shared_ptr<Link> link() const { return _link; }

    // A new factory, owned by the caller.
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override;
    void cancel() override;

protected:
    bool event(QEvent *event) override;

private:
    void _finish(const QImage &image);

    std::shared_ptr<Link> _link;
    QImage _image;
    bool _finished = false;
};
